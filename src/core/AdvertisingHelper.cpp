/*
 * Gates ad requests on the saved tutorial counts and forwards them to the ad SDK singleton. Each
 * callback method looks the SDK up at call time and answers through its callback; the awaitable
 * overloads wrap those callback methods and poll a shared result once a frame. No state is kept
 * here between calls.
 */
#include "core/AdvertisingHelper.h"

#include "core/Director.h"
#include "engine/async/Scheduler.h"
#include "modules/movasi/IMovasiSdk.h"
#include "save/InventoryManager.h"

#include <memory>
#include <optional>

namespace Quarnel::Pellion {
namespace {

using Quarnel::Modules::MovasiSDK::MovasiSdk;

// Shared between a waiting coroutine and the callback given to the SDK. Both hold it by
// shared_ptr, so a late callback still has somewhere to write if the coroutine's frame is already
// gone.
template <class R>
struct Pending {
  std::optional<R> result;
};

}  // namespace

bool AdvertisingHelper::IsMainTutorialComplete() {
  const auto inventory = Director::Inventory();
  // Before the saves are loaded there is no inventory and the tutorial counts as unfinished, so
  // interstitials are refused.
  if (!inventory) return false;
  const auto& tutorial = inventory->Tutorial();
  return tutorial.GetCompleteCount(TutorialType::Onboarding) > 0 &&
         tutorial.GetCompleteCount(TutorialType::Collection) > 0;
}

void AdvertisingHelper::TryShowBanner() {
  if (IsMainTutorialComplete()) return HideBanner();
  if (auto* sdk = MovasiSdk::Instance()) sdk->ShowBanner();
}

void AdvertisingHelper::HideBanner() {
  if (auto* sdk = MovasiSdk::Instance()) sdk->HideBanner();
}

bool AdvertisingHelper::CanShowInterstitial() { return IsMainTutorialComplete(); }

void AdvertisingHelper::TryShowInterstitial(const std::string& place,
                                            std::function<void(InterstitialResult)> onResult) {
  auto* sdk = MovasiSdk::Instance();
  // The null test comes first because the availability query dereferences the SDK.
  if (!sdk || !CanShowInterstitial() || !sdk->IsInterstitialAvailable(place)) {
    if (onResult) onResult(InterstitialResult::NotAvailable);
    return;
  }
  sdk->ShowInterstitial(place, [onResult = std::move(onResult)] {
    if (onResult) onResult(InterstitialResult::Succeeded);
  });
}

engine::Task<InterstitialResult> AdvertisingHelper::TryShowInterstitial(std::string place) {
  auto pending = std::make_shared<Pending<InterstitialResult>>();
  // A refusal arrives inside this call, so the loop below is then skipped without waiting a frame.
  TryShowInterstitial(place, [pending](InterstitialResult result) { pending->result = result; });
  while (!pending->result) co_await engine::NextFrame();
  co_return *pending->result;
}

bool AdvertisingHelper::IsRewardedVideoAvailable(const std::string& place) {
  auto* sdk = MovasiSdk::Instance();
  return sdk && sdk->IsRewardedVideoAvailable(place);
}

void AdvertisingHelper::TryShowRewardedVideo(const std::string& place,
                                             std::function<void(RewardedVideoResult)> onResult) {
  auto* sdk = MovasiSdk::Instance();
  if (!sdk) {
    if (onResult) onResult(RewardedVideoResult::Failed);
    return;
  }
  sdk->ShowRewardedVideo(place, [onResult = std::move(onResult)](bool earned) {
    if (onResult) onResult(earned ? RewardedVideoResult::Succeeded : RewardedVideoResult::Failed);
  });
}

// The place is taken by value so that the coroutine's frame owns the text across suspensions.
engine::Task<RewardedVideoResult> AdvertisingHelper::TryShowRewardedVideo(std::string place) {
  auto pending = std::make_shared<Pending<RewardedVideoResult>>();
  TryShowRewardedVideo(place, [pending](RewardedVideoResult result) { pending->result = result; });
  while (!pending->result) co_await engine::NextFrame();
  co_return *pending->result;
}

}  // namespace Quarnel::Pellion
