#pragma once
#include <string_view>

namespace Quarnel::Foundation {

class ILogging {
 public:
  virtual ~ILogging() = default;
  virtual void Log(std::string_view info) = 0;
};

// Bits of the settings' debug logging mask. No module has the value 16.
enum class LoggingModules : int {
  Custom = 1,
  AppHost = 2,
  Analytics = 4,
  Advertising = 8,
  RemoteConfig = 32,
  Identification = 64,
  Localization = 128,
};

}  // namespace Quarnel::Foundation
