/*
 * Builds the service from the step's address and settings plus the device's HTTP client and files,
 * then binds that one object to both its interface and its own type.
 */
#include "modules/webremote/WebRemoteConfigInitializer.h"

#include "engine/Engine.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/webremote/WebRemoteConfigService.h"

namespace Quarnel::Modules::WebRemoteConfig {

engine::Task<> WebRemoteConfigInitializer::Initialize() {
  const auto* running = engine::Engine::TryCurrent();
  const auto& device = running != nullptr ? running->GetDevice() : engine::Device{};
  auto service =
      std::make_shared<WebRemoteConfigService>(addressProvider.Address(), settings, device.http, device.files);
  // Needs the shared_ptr made above, as the fetches call shared_from_this. The cache is loaded
  // before the container knows the service.
  service->Initialize();
  Foundation::ServiceContainerExtension::CreateServiceDescriptor(*Foundation::AppHost::ServiceContainer(), service)
      .BindTo<Foundation::IRemoteConfigService>()
      .BindTo<WebRemoteConfigService>()
      .Add();
  return engine::CompletedTask();
}

}  // namespace Quarnel::Modules::WebRemoteConfig
