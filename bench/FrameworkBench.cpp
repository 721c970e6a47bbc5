// The framework's hot paths: a publish on a bus with 50 subscribers, and a remote lookup of a switch
// through the host's facade with the SDK and the web configuration bound and module logging off.
#include "engine/scene/Object.h"
#include "foundation/events/EventBus.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/MovasiRemoteConfigService.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "modules/webremote/WebRemoteConfigService.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules;

// Every benchmark here builds its fixture before the timed loop, so only the publish or the lookup
// is measured. The publish case wires its listeners to a local bus. The lookup cases share a
// fixture that fills process-wide state in its constructor and clears it in its destructor, while
// the lookups themselves go through the static AppHost. Two fixtures must therefore not be alive
// at once.
struct Moved {
  int value = 0;
};

struct Listener final : engine::Object {
  int received = 0;
  void OnMoved(const Moved& event) { received += event.value; }
};

void BM_PublishTo50Subscribers(benchmark::State& state) {
  EventBus bus;
  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < 50; ++i) {
    listeners.push_back(std::make_shared<Listener>());
    EventBusExtension::SubscribeAssignable<Moved>(bus, listeners.back().get(), &Listener::OnMoved);
  }
  const Moved event{1};
  for (auto _ : state) bus.Publish(event);
  // Each delivered event adds 1, and reading one total keeps that work observable to the
  // optimiser.
  benchmark::DoNotOptimize(listeners.front()->received);
}
BENCHMARK(BM_PublishTo50Subscribers);

// The facade asks the web service first (as with --remote-url), then the SDK's game configuration.
class RemoteLookup {
 public:
  RemoteLookup() {
    AppHostSettings::Provide(std::make_shared<AppHostSettings>());  // logging mask 0
    // The settings and the SDK are both in place before Configure runs, and the container is
    // fetched only after it.
    MovasiSDK::MovasiSdk::Install(
        std::make_shared<MovasiSDK::OfflineMovasiSdk>(MovasiSDK::MovasiGameConfig{}, nullptr));
    AppHost::Configure();
    auto& container = *AppHost::ServiceContainer();
    auto web = std::make_shared<WebRemoteConfig::WebRemoteConfigService>(
        "http://127.0.0.1/", WebRemoteConfig::WebRemoteConfigSettings{}, nullptr, nullptr);
    web->Load();
    // The entry is merged by hand, so the service holds a value without a server having to supply
    // one.
    web->MergeData({{"style", "dark"}});
    ServiceContainerExtension::CreateServiceDescriptor(container, web).BindTo<IRemoteConfigService>().Add();
    ServiceContainerExtension::CreateServiceDescriptor(container,
                                                       std::make_shared<MovasiSDK::MovasiRemoteConfigService>(false))
        .BindTo<IRemoteConfigService>()
        .Add();
  }
  // A copy would run the destructor a second time and reset the host under the remaining fixture.
  RemoteLookup(const RemoteLookup&) = delete;
  RemoteLookup& operator=(const RemoteLookup&) = delete;
  ~RemoteLookup() {
    // The host goes first, while the settings and the SDK it was configured with are still
    // installed.
    AppHost::Reset();
    AppHostSettings::Provide(nullptr);
    MovasiSDK::MovasiSdk::Reset();
  }
};

void BM_RemoteLookupOfASwitch(benchmark::State& state) {
  const RemoteLookup host;
  bool value = false;
  for (auto _ : state) {
    AppHost::RemoteConfig()->TryGetValue(RemoteConfigKeys::IsUndoStepAvailable, value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_RemoteLookupOfASwitch);

void BM_RemoteLookupAnsweredByTheWebService(benchmark::State& state) {
  const RemoteLookup host;
  // Declared outside the loop so that the string can reuse its buffer from one lookup to the next.
  std::string value;
  for (auto _ : state) {
    AppHost::RemoteConfig()->TryGetValue(RemoteConfigKeys::Style, value);
    benchmark::DoNotOptimize(value.data());
  }
}
BENCHMARK(BM_RemoteLookupAnsweredByTheWebService);

}  // namespace
