#pragma once
// Module logging: a line reaches the logger only when its module's bit is set in the settings' mask.
// The formatting overload builds no text when the module is off, so that lookups on hot paths stay cheap.
#include "foundation/logging/ILogging.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Quarnel::Foundation {

struct LoggingExtensions {
  // The settings asset's verdict; false when there is no settings asset.
  static bool IsEnabled(LoggingModules module);

  static void Log(ILogging& logger, LoggingModules module, std::string_view info) {
    if (IsEnabled(module)) logger.Log(info);
  }
  template <class... A>
    requires(sizeof...(A) > 0)
  static void Log(ILogging& logger, LoggingModules module, fmt::format_string<A...> format, A&&... args) {
    if (IsEnabled(module)) logger.Log(fmt::format(format, std::forward<A>(args)...));
  }
};

}  // namespace Quarnel::Foundation
