#pragma once

namespace Quarnel::Foundation {

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;
};

}  // namespace Quarnel::Foundation
