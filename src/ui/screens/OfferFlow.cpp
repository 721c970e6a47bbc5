/*
 * Gives video offers their network check, pop-ups and analytics, fetching the director, engine or
 * app host services at each call. An absent service makes a call do nothing, except that the
 * network check then answers online.
 */
#include "ui/screens/OfferFlow.h"

#include "core/Director.h"
#include "engine/Engine.h"
#include "engine/device/Reachability.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion::UI {

using Foundation::UI::UIKeys;

bool IsOnline() {
  const auto* engine = engine::Engine::TryCurrent();
  const auto* reachability = engine ? engine->GetDevice().reachability : nullptr;
  return reachability == nullptr || reachability->Online();
}

void OpenNoInternet(UINoInternetScreenType type, std::function<void()> onHide) {
  const auto ui = Director::UI();
  // With no UI or no screen created, onHide is dropped without running.
  auto* screen = ui ? ui->Screens.CreateScreen<UINoInternetScreen>(UIKeys::Screens::NoInternet) : nullptr;
  if (screen != nullptr) screen->Show(type, std::move(onHide));
}

void OpenAdvertisingInfo() {
  const auto ui = Director::UI();
  auto* screen = ui ? ui->Screens.CreateScreen<UIAdvertisingInfoScreen>(UIKeys::Screens::AdvertisingInfo) : nullptr;
  if (screen != nullptr) screen->Show(UIAdvertisingInfoScreenType::RewardedVideoNotLoaded, {});
}

void LogRewardedVideoWatched(const std::string& source) {
  // Tested before Analytics is asked for, so an unconfigured host sends nothing.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return;
  const auto analytics = Foundation::AppHost::Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")->AddParameter("type", "rewarded").AddParameter("source", source).Send();
  // Each call adds 1, so three watched videos add 3.
  analytics->AddUserProperty("watch_ad_reward", 1);
}

}  // namespace Quarnel::Pellion::UI
