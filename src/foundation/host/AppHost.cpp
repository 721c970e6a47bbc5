#include "foundation/host/AppHost.h"

#include "engine/Errors.h"
#include "foundation/advertising/IAdvertising.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/events/EventBus.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/identification/IIdentification.h"
#include "foundation/initialization/InitializationPipeline.h"
#include "foundation/localization/ILocalizationService.h"
#include "foundation/logging/EngineLogging.h"
#include "foundation/logging/LoggingExtensions.h"
#include "foundation/remoteconfig/CommonRemoteConfig.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/RunScoped.h"

#include <utility>

namespace Quarnel::Foundation {
namespace {
struct HostSlot {
  std::unique_ptr<AppHost> instance;
};
std::unique_ptr<AppHost>& Slot() { return Utils::RunScoped<HostSlot>().instance; }
}  // namespace

AppHost::AppHost()
    : eventBus(std::make_shared<Quarnel::Foundation::EventBus>()),
      serviceContainer(std::make_shared<Quarnel::Foundation::ServiceContainer>()),
      analytics(std::make_shared<CommonAnalytics>()),
      advertising(std::make_shared<CommonAdvertising>()),
      remoteConfig(std::make_shared<CommonRemoteConfig>()),
      identification(std::make_shared<CommonIdentification>()),
      logging(std::make_shared<EngineLogging>()),
      localization(std::make_shared<CommonLocalization>()) {
  // Without a settings asset the host still runs, with no steps to initialize.
  const auto settings = AppHostSettings::Instance();
  initializer = settings ? settings->Initializer() : std::make_shared<InitializationPipeline>();
}

AppHost::~AppHost() = default;

AppHost& AppHost::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AppHost());
  return *slot;
}

void AppHost::Reset() { Slot().reset(); }

AppHost& AppHost::Configured() {
  auto& host = Instance();
  if (host.state == AppHostState::NotConfigured) {
    throw engine::InvalidOperationError("Cannot use AppHost. AppHost is not configured");
  }
  return host;
}

AppHost& AppHost::Changeable() {
  auto& host = Instance();
  if (host.state != AppHostState::NotConfigured) {
    throw engine::InvalidOperationError("Cannot change AppHost. AppHost already configured");
  }
  return host;
}

AppHostState AppHost::State() { return Instance().state; }

std::shared_ptr<IEventBus> AppHost::EventBus() { return Configured().eventBus; }
std::shared_ptr<IServiceContainer> AppHost::ServiceContainer() { return Configured().serviceContainer; }
std::shared_ptr<IInitializer> AppHost::Initializer() { return Configured().initializer; }
std::shared_ptr<IAnalytics> AppHost::Analytics() { return Configured().analytics; }
std::shared_ptr<IAdvertising> AppHost::Advertising() { return Configured().advertising; }
std::shared_ptr<IRemoteConfig> AppHost::RemoteConfig() { return Configured().remoteConfig; }
std::shared_ptr<IIdentification> AppHost::Identification() { return Configured().identification; }
std::shared_ptr<ILogging> AppHost::Logging() { return Configured().logging; }
std::shared_ptr<ILocalizationService> AppHost::Localization() { return Configured().localization; }

AppHost& AppHost::SetEventBus(std::shared_ptr<IEventBus> value) {
  auto& host = Changeable();
  host.eventBus = std::move(value);
  return host;
}
AppHost& AppHost::SetServiceContainer(std::shared_ptr<IServiceContainer> value) {
  auto& host = Changeable();
  host.serviceContainer = std::move(value);
  return host;
}
AppHost& AppHost::SetInitializer(std::shared_ptr<IInitializer> value) {
  auto& host = Changeable();
  host.initializer = std::move(value);
  return host;
}
AppHost& AppHost::SetAnalytics(std::shared_ptr<IAnalytics> value) {
  auto& host = Changeable();
  host.analytics = std::move(value);
  return host;
}
AppHost& AppHost::SetAdvertising(std::shared_ptr<IAdvertising> value) {
  auto& host = Changeable();
  host.advertising = std::move(value);
  return host;
}
AppHost& AppHost::SetRemoteConfig(std::shared_ptr<IRemoteConfig> value) {
  auto& host = Changeable();
  host.remoteConfig = std::move(value);
  return host;
}
AppHost& AppHost::SetIdentification(std::shared_ptr<IIdentification> value) {
  auto& host = Changeable();
  host.identification = std::move(value);
  return host;
}
AppHost& AppHost::SetLogging(std::shared_ptr<ILogging> value) {
  auto& host = Changeable();
  host.logging = std::move(value);
  return host;
}
void AppHost::SetLocalization(std::shared_ptr<ILocalizationService> value) {
  Changeable().localization = std::move(value);
}

void AppHost::Configure() {
  auto& host = Instance();
  if (host.state != AppHostState::NotConfigured) return;
  if (!host.eventBus) throw engine::InvalidOperationError("Cannot initialize AppHost without EventBus");
  if (!host.serviceContainer) throw engine::InvalidOperationError("Cannot initialize AppHost without ServiceContainer");
  if (!host.initializer) throw engine::InvalidOperationError("Cannot initialize AppHost without Initializator");
  if (!host.logging) throw engine::InvalidOperationError("Cannot initialize AppHost without Logging");

  auto& logger = *host.logging;
  if (!host.analytics)
    LoggingExtensions::Log(logger, LoggingModules::AppHost, "[Foundation.AppHost] Analytics handler not set");
  if (!host.advertising)
    LoggingExtensions::Log(logger, LoggingModules::AppHost, "[Foundation.AppHost] Advertising handler not set");
  if (!host.remoteConfig)
    LoggingExtensions::Log(logger, LoggingModules::AppHost, "[Foundation.AppHost] RemoteConfig handler not set");
  if (!host.identification)
    LoggingExtensions::Log(logger, LoggingModules::AppHost, "[Foundation.AppHost] Identification handler not set");
  if (!host.localization)
    LoggingExtensions::Log(logger, LoggingModules::AppHost, "[Foundation AppHost] Localization handler not set");
  host.state = AppHostState::Configured;
}

engine::Task<> AppHost::Initialize() {
  auto& host = Instance();
  if (host.state == AppHostState::Initialized) return engine::CompletedTask();
  if (host.state == AppHostState::NotConfigured) Configure();
  return host.initializer->Initialize();
}

}  // namespace Quarnel::Foundation
