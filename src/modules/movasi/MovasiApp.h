#pragma once
// The SDK's start-up hook and the platform constants of the app.
#include <string>

namespace Quarnel::Modules::MovasiSDK {

struct MovasiApp {
  // Empty unless the settings give them: the offline SDK needs neither.
  static std::string AppKey;
  static std::string AppSecret;
  static constexpr const char* PromotionKey = "";
  static constexpr const char* DefaultInterstitialName = "interstitial";
  static constexpr const char* DefaultRewardedVideoName = "rewarded_video";
  static constexpr bool IsNotificationsEnabled = true;

  // Starts the installed SDK with a configuration that carries the app key; run once at start.
  static void init();
};

}  // namespace Quarnel::Modules::MovasiSDK
