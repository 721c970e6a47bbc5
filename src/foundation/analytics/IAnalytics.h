#pragma once

namespace Quarnel::Foundation {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
};

}  // namespace Quarnel::Foundation
