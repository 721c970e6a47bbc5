/*
 * Registers the SDK-backed services and returns a task that ends once the SDK is there and
 * initialized. Remote configuration is registered on each run, analytics and localization only
 * when their switches say so.
 */
#include "modules/movasi/MovasiServicesInitializer.h"

#include "engine/async/Scheduler.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "modules/movasi/MovasiLocalizationService.h"
#include "modules/movasi/MovasiRemoteConfigService.h"

namespace Quarnel::Modules::MovasiSDK {
namespace {
using Foundation::ServiceContainerExtension;

engine::Task<> WaitForSdk() {
  for (;;) {
    // Looked up anew each frame, so an SDK installed after the wait began is noticed. There is no
    // time limit: without an SDK the wait goes on.
    const auto* sdk = MovasiSdk::Instance();
    if (sdk != nullptr && sdk->IsInitialized()) co_return;
    co_await engine::NextFrame();
  }
}
}  // namespace

// Not a coroutine itself: the registrations are done by the time the call returns, and only the
// wait is left to the task.
engine::Task<> MovasiServicesInitializer::Initialize() {
  auto& container = *Foundation::AppHost::ServiceContainer();
  ServiceContainerExtension::CreateServiceDescriptor(
      container, std::make_shared<MovasiRemoteConfigService>(IsCustomConfigEnabled()))
      .BindTo<Foundation::IRemoteConfigService>()
      .BindTo<MovasiRemoteConfigService>()
      .Add();
  if (IsAnalyticsEnabled()) {
    ServiceContainerExtension::CreateServiceDescriptor(container, std::make_shared<MovasiAnalyticsService>())
        .BindTo<MovasiAnalyticsService>()
        .Add();
  }
  if (IsLocalizationEnabled()) {
    ServiceContainerExtension::CreateServiceDescriptor(container, std::make_shared<MovasiLocalizationService>())
        .BindTo<Foundation::ILocalizationService>()
        .BindTo<MovasiLocalizationService>()
        .Add();
  }
  return WaitForSdk();
}

}  // namespace Quarnel::Modules::MovasiSDK
