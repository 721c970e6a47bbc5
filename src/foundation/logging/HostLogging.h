#pragma once
// Module logging through the host's Logging facade. The mask is checked before anything is formatted or
// the host is asked, so a muted line costs one test.
#include "foundation/host/AppHost.h"
#include "foundation/logging/ILogging.h"
#include "foundation/logging/LoggingExtensions.h"

#include <fmt/format.h>

#include <utility>

namespace Quarnel::Foundation {

template <class... A>
void HostLog(LoggingModules module, fmt::format_string<A...> format, A&&... args) {
  if (!LoggingExtensions::IsEnabled(module)) return;
  const auto logger = AppHost::Logging();
  if (logger) logger->Log(fmt::format(format, std::forward<A>(args)...));
}

}  // namespace Quarnel::Foundation
