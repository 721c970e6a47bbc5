#pragma once
// Banner, interstitials and rewarded videos by placement, straight to the publisher's SDK, with the
// game's tutorial gates: no banner hiding and no interstitial until the main tutorial is complete.
#include "engine/async/Task.h"
#include "foundation/advertising/IAdvertising.h"

#include <functional>
#include <string>

namespace Quarnel::Pellion {

struct AdvertisingKeys {
  struct InterstitialPlacements {
    static constexpr const char* NextButton = "ad_interstitial_next_button";
    static constexpr const char* PuzzleSegment = "ad_interstitial_puzzle_segment";
    static constexpr const char* ReturnButton = "ad_interstitial_return_button";
    static constexpr const char* BeforeOpenPuzzle = "ad_interstitial_open_puzzle";
  };
  struct RewardedPlacements {
    static constexpr const char* HintsPopup = "ad_rewarded_hints_popup";
    static constexpr const char* LevelButton = "ad_rewarded_level_button";
    static constexpr const char* DailyLevel = "ad_rewarded_daily_level";
    static constexpr const char* NextPuzzleButton = "ad_rewarded_next_puzzle_button";
    static constexpr const char* ReviveButton = "ad_rewarded_revive_button";
    static constexpr const char* MultiplyLevelReward = "ad_rewarded_multiply_level_reward";
    static constexpr const char* GetMoreGemsPopUp = "ad_rewarded_add_more_gems_pop_up";
    static constexpr const char* ChestsRoomKeys = "ad_rewarded_chests_room_keys";
    static constexpr const char* BigGift = "ad_rewarded_big_gift";
    static constexpr const char* SceneReward = "ad_rewarded_scene";
  };
};

using Foundation::InterstitialResult;
using Foundation::RewardedVideoResult;

class AdvertisingHelper {
 public:
  AdvertisingHelper() = delete;

  // Shows the banner only while the main tutorial is not complete; afterwards every call hides it.
  static void TryShowBanner();
  static void HideBanner();
  static bool CanShowInterstitial();
  // Succeeded when the SDK closes the interstitial, NotAvailable at once when gated or unavailable.
  static void TryShowInterstitial(const std::string& place, std::function<void(InterstitialResult)> onResult);
  static engine::Task<InterstitialResult> TryShowInterstitial(std::string place);
  static bool IsRewardedVideoAvailable(const std::string& place);
  // Always requested; Succeeded when the reward was earned, Failed otherwise.
  static void TryShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoResult)> onResult);
  static engine::Task<RewardedVideoResult> TryShowRewardedVideo(std::string place);

 private:
  // Onboarding and Collection both completed.
  static bool IsMainTutorialComplete();
};

}  // namespace Quarnel::Pellion
