#pragma once
// The host's remote configuration: asks every service bound under IRemoteConfigService in registration
// order; the first that answers wins. Builds no log text when its logging module is off, and allocates
// nothing for up to eight services.
#include "foundation/remoteconfig/IRemoteConfig.h"

namespace Quarnel::Foundation {

class CommonRemoteConfig final : public IRemoteConfig {
 public:
  using IRemoteConfig::TryGetValue;
  bool TryGetValue(std::string_view key, const RemoteValueOut& value) override;
};

}  // namespace Quarnel::Foundation
