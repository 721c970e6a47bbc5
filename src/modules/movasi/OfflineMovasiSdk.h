#pragma once
// The SDK of the offline game: it sends nothing anywhere.
// - Game configuration: fixed at construction (code defaults, "default-game-config", the --config file).
// - A rewarded video is an honest placeholder panel with a countdown, shown by the hook that the game's
//   UI installs; closed early it earns nothing. No interstitial or banner is offered by default.
//   A simulated device can offer or withhold each kind; its advertisements end by themselves a frame later.
// - Every advertising and tracking call is recorded (TakeCalls); tracking also goes to the debug log.
// - Strings come from per-language tables, falling back to English and then to the id itself.
// - The rating prompt is recorded and shown by the hook that the game's UI installs (none: nothing shows);
//   privacy-consent rules do not apply.
#include "modules/movasi/IMovasiSdk.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Modules::MovasiSDK {

enum class BannerOffer { None, Shown };
enum class InterstitialOffer { None, Shown };
enum class RewardedOffer { Panel, None, Earned, Skipped };

struct RewardedPanelRequest {
  std::string placement;
  double seconds = 5;
  // Call once: true when the countdown ran out, false when the panel was closed early.
  std::function<void(bool earned)> close;
};

struct SdkCall {
  std::string kind;  // "ad", "track" or "rating"
  std::string name;
  nlohmann::json detail;
};

class OfflineMovasiSdk final : public IMovasiSdk {
 public:
  // The JSON text of the string table of a two-letter language, or nothing when there is none.
  using StringTables = std::function<std::optional<std::string>(std::string_view language)>;

  OfflineMovasiSdk(MovasiGameConfig config, StringTables strings);

  void Start(const MovasiSdkConfiguration& configuration) override;
  bool IsInitialized() const override { return initialized_; }
  const MovasiGameConfig& GameConfig() const override { return config_; }
  MovasiGameConfig& MutableGameConfig() { return config_; }

  void ShowBanner() override;
  void HideBanner() override;
  bool IsInterstitialAvailable(std::string_view placement) override;
  void ShowInterstitial(std::string_view placement, std::function<void()> onClosed) override;
  bool IsRewardedVideoAvailable(std::string_view placement) override;
  void ShowRewardedVideo(std::string_view placement, std::function<void(bool earned)> onClosed) override;

  void TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra) override;
  void TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int eventParameter1,
                           const std::string& eventParameter2) override;
  void TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra, int eventParameter1,
                        const std::string& eventParameter2) override;
  void TrackLevelStageStarted(const std::string& tag, int number) override;
  void TrackLevelStageCompleted(const std::string& tag, int number, int score) override;
  void TrackLevelStageFailed(const std::string& tag, int number, int score) override;
  void TrackChunkStarted(const std::string& name, int sequenceNumber,
                         const std::optional<MovasiCustomData>& customData) override;
  void TrackChunkCompleted(const std::optional<MovasiCustomData>& customData) override;
  void TrackChunkFailed(const std::optional<MovasiCustomData>& customData) override;
  void TrackTutorialStep(const std::string& tutorial, const std::string& step) override;
  void TrackScreen(const std::string& name) override;
  void TrackRewardedOffer(const std::string& place, const std::string& extra) override;
  void TrackCustomEvent(const std::string& name) override;
  void TrackCustomEvent(const std::string& name, int int1, int int2, const std::string& text1,
                        const std::string& text2) override;

  std::string LocalizedString(std::string_view id) override;
  void SetLanguage(std::string_view language) override;
  const std::string& Language() const { return language_; }

  void ShowRatingPrompt() override;
  bool ConsentRulesApply() const override { return false; }
  void RevokeConsent() override {}

  // The simulated device's choices.
  void SetBannerOffer(BannerOffer offer) { banner_ = offer; }
  void SetInterstitialOffer(InterstitialOffer offer) { interstitial_ = offer; }
  void SetRewardedOffer(RewardedOffer offer) { rewarded_ = offer; }
  // The game's placeholder panel; without one, Panel offers no rewarded video.
  void SetRewardedPanel(std::function<void(RewardedPanelRequest)> panel) { panel_ = std::move(panel); }
  // The game's rating panel.
  void SetRatingPanel(std::function<void()> panel) { ratingPanel_ = std::move(panel); }
  bool IsBannerShown() const { return bannerShown_; }

  // The calls since last asked.
  std::vector<SdkCall> TakeCalls();

 private:
  void Record(std::string kind, std::string name, nlohmann::json detail);
  void Track(std::string name, nlohmann::json detail);
  const std::map<std::string, std::string, std::less<>>& Table(const std::string& language);

  MovasiGameConfig config_;
  StringTables strings_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
  std::string language_ = "en";
  bool initialized_ = false;
  BannerOffer banner_ = BannerOffer::None;
  InterstitialOffer interstitial_ = InterstitialOffer::None;
  RewardedOffer rewarded_ = RewardedOffer::Panel;
  std::function<void(RewardedPanelRequest)> panel_;
  std::function<void()> ratingPanel_;
  bool bannerShown_ = false;
  std::vector<SdkCall> calls_;
};

}  // namespace Quarnel::Modules::MovasiSDK
