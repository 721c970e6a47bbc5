#pragma once

namespace Quarnel::Foundation {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
};

}  // namespace Quarnel::Foundation
