#pragma once

namespace Quarnel::Foundation {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
};

}  // namespace Quarnel::Foundation
