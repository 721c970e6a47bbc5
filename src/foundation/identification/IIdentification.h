#pragma once

namespace Quarnel::Foundation {

class IIdentification {
 public:
  virtual ~IIdentification() = default;
};

}  // namespace Quarnel::Foundation
