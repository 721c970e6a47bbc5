#pragma once
// The pipeline step of the web remote configuration: builds the service, starts its first fetch and
// registers it in the host's container. It does not wait for the fetch.
#include "foundation/initialization/IInitializer.h"
#include "foundation/networking/SimpleAddressProvider.h"
#include "modules/webremote/WebRemoteConfigSettings.h"

namespace Quarnel::Modules::WebRemoteConfig {

class WebRemoteConfigInitializer final : public Foundation::ScriptableInitializer {
 public:
  engine::Task<> Initialize() override;

  Foundation::Networking::SimpleAddressProvider addressProvider;
  WebRemoteConfigSettings settings;
};

}  // namespace Quarnel::Modules::WebRemoteConfig
