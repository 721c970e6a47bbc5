/*
 * Answers the menu's shared questions from the director's services and the remote config, and
 * carries out its shared actions. Services are fetched anew at each call and tested before use, so
 * nothing is cached here. Where one is absent, a query returns a fixed answer, such as the
 * caller's value, V1, zero or none, and an action skips the part that needs it.
 */
#include "ui/menu/MenuRules.h"

#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "save/InventoryManager.h"
#include "ui/screens/InfoPopUps.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion::UI {

namespace {

using Foundation::AppHost;

bool HostReady() { return AppHost::State() != Foundation::AppHostState::NotConfigured; }

template <class T>
T Remote(std::string_view key, T absent) {
  if (!HostReady()) return absent;
  const auto remote = AppHost::RemoteConfig();
  T value{};
  // Only a successful read counts, so a key that holds false or 0 returns that value and not
  // `absent`.
  return remote && remote->TryGetValue(key, value) ? value : absent;
}

}  // namespace

bool RemoteBool(std::string_view key, bool absent) { return Remote<bool>(key, absent); }
int RemoteInt(std::string_view key, int absent) { return Remote<int>(key, absent); }

Foundation::CollectionVersion ReadCollectionVersion() {
  return Remote(Foundation::RemoteConfigKeys::CollectionVersion, Foundation::CollectionVersion::V1);
}

int CompletedLevelsCount() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().CompletedLevelsCount() : 0;
}

std::optional<int> FirstDioramaRequiredLevel() {
  const auto content = Director::Content();
  // The test for an empty list must come before front(), which is undefined on one; a null first
  // entry also counts as no diorama.
  if (!content || content->DioramaDescriptors().empty() || !content->DioramaDescriptors().front()) return std::nullopt;
  return content->DioramaDescriptors().front()->RequiredLevel();
}

bool AreScenesOffered() {
  // The switch reads as false when the remote config does not answer, so the scenes stay hidden
  // until it does.
  return RemoteBool(Foundation::RemoteConfigKeys::IsScenesAvailable) && FirstDioramaRequiredLevel().has_value();
}

void ShowCompleteToUnlock(int remaining) {
  const auto ui = Director::UI();
  auto* screen =
      ui ? ui->Screens.CreateScreen<UICompleteToUnlockScreen>(Foundation::UI::UIKeys::Screens::CompleteToUnlock)
         : nullptr;
  if (screen != nullptr) screen->Show(remaining);
}

// The config is taken by value: the coroutine then owns it, and the caller's object need not
// outlive the switch.
engine::Task<> EnterLevel(LevelConfig config) {
  const auto playgrounds = Director::Playgrounds();
  if (!playgrounds) co_return;
  co_await playgrounds->EnterGameplayAsync(std::move(config),
                                           Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
}

// Once the host is configured, the two destinations are independent: without the generic analytics
// the service still gets its event. That second event carries the level id alone, without the
// level's type.
void SendTapGame(const LevelConfig& config) {
  if (!HostReady()) return;
  if (const auto analytics = AppHost::Analytics()) {
    analytics->CreateEvent("tap_game")
        ->AddParameter("level_id", config.ID())
        .AddParameter("lock", AnalyticsHelper::GetLevelTypeKey(config.Type()))
        .Send();
  }
  const auto container = AppHost::ServiceContainer();
  const auto service = container ? container->GetService<Modules::MovasiSDK::MovasiAnalyticsService>() : nullptr;
  if (!service) return;
  Foundation::GenericAnalyticsEvent event("tap_game");
  event.AddParameter("string_param_1", config.ID());
  service->SendEvent(event);
}

}  // namespace Quarnel::Pellion::UI
