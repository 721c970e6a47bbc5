/*
 * Answers a lookup by resetting the caller's value, copying the bound services out of the
 * container and asking them one by one until one returns true. The services are called on copies,
 * after the container has released its lock.
 */
#include "foundation/remoteconfig/CommonRemoteConfig.h"

#include "foundation/host/AppHost.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/services/IServiceContainer.h"

#include <array>

namespace Quarnel::Foundation {

bool CommonRemoteConfig::TryGetValue(std::string_view key, const RemoteValueOut& value) {
  HostLog(LoggingModules::RemoteConfig, "[Foundation.RemoteConfig] requesting remote value for key '{}'", key);
  // Reset first, so the value holds the type's default even when no service is bound.
  value.Reset();
  const auto container = AppHost::ServiceContainer();
  std::array<std::shared_ptr<IRemoteConfigService>, 8> inline_;
  const auto found = container->CopyServices<IRemoteConfigService>(inline_);
  if (!found) return false;
  if (*found <= inline_.size()) {
    for (std::size_t i = 0; i < *found; ++i) {
      if (inline_[i] && inline_[i]->TryGetValue(key, value)) return true;
    }
    return false;
  }
  // More than eight are bound, for example nine with eight copied, so the full list is fetched and
  // asked from its start.
  const auto all = container->GetServices<IRemoteConfigService>();
  for (const auto& service : *all) {
    if (service && service->TryGetValue(key, value)) return true;
  }
  return false;
}

}  // namespace Quarnel::Foundation
