#pragma once
// The publisher's SDK as the game uses it: start-up, its game configuration, advertisements by placement,
// tracking calls, localized strings, the rating prompt and privacy consent. One SDK is installed per run
// of the engine (MovasiSdk); the game's offline build installs OfflineMovasiSdk.
#include "modules/movasi/MovasiGameConfig.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quarnel::Modules::MovasiSDK {

struct MovasiSdkConfiguration {
  std::string appKey;
};

// Extra data of a chunk event: an object of any values.
using MovasiCustomData = nlohmann::ordered_json;

class IMovasiSdk {
 public:
  virtual ~IMovasiSdk() = default;

  // Start-up.
  virtual void Start(const MovasiSdkConfiguration& configuration) = 0;
  virtual bool IsInitialized() const = 0;
  // The current game configuration; the SDK may change it between two reads.
  virtual const MovasiGameConfig& GameConfig() const = 0;

  // Advertising.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialAvailable(std::string_view placement) = 0;
  // `onClosed` runs once, when the interstitial has closed.
  virtual void ShowInterstitial(std::string_view placement, std::function<void()> onClosed) = 0;
  virtual bool IsRewardedVideoAvailable(std::string_view placement) = 0;
  // `onClosed` runs once with whether the reward was earned.
  virtual void ShowRewardedVideo(std::string_view placement, std::function<void(bool earned)> onClosed) = 0;

  // Tracking.
  virtual void TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra) = 0;
  virtual void TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra,
                                   int eventParameter1, const std::string& eventParameter2) = 0;
  virtual void TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra,
                                int eventParameter1, const std::string& eventParameter2) = 0;
  virtual void TrackLevelStageStarted(const std::string& tag, int number) = 0;
  virtual void TrackLevelStageCompleted(const std::string& tag, int number, int score) = 0;
  virtual void TrackLevelStageFailed(const std::string& tag, int number, int score) = 0;
  virtual void TrackChunkStarted(const std::string& name, int sequenceNumber,
                                 const std::optional<MovasiCustomData>& customData) = 0;
  virtual void TrackChunkCompleted(const std::optional<MovasiCustomData>& customData) = 0;
  virtual void TrackChunkFailed(const std::optional<MovasiCustomData>& customData) = 0;
  virtual void TrackTutorialStep(const std::string& tutorial, const std::string& step) = 0;
  virtual void TrackScreen(const std::string& name) = 0;
  virtual void TrackRewardedOffer(const std::string& place, const std::string& extra) = 0;
  virtual void TrackCustomEvent(const std::string& name) = 0;
  virtual void TrackCustomEvent(const std::string& name, int int1, int int2, const std::string& text1,
                                const std::string& text2) = 0;

  // Localization: the string for `id` in the current language (the id itself when it has none).
  virtual std::string LocalizedString(std::string_view id) = 0;
  // A two-letter language code.
  virtual void SetLanguage(std::string_view language) = 0;

  virtual void ShowRatingPrompt() = 0;
  virtual bool ConsentRulesApply() const = 0;
  virtual void RevokeConsent() = 0;
};

// The SDK of this run of the engine.
class MovasiSdk {
 public:
  // Null until one is installed.
  static IMovasiSdk* Instance();
  static void Install(std::shared_ptr<IMovasiSdk> sdk);
  static void Reset() { Install(nullptr); }
};

}  // namespace Quarnel::Modules::MovasiSDK
