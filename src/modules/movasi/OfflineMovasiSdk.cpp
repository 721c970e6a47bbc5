/*
 * Answers the SDK's interface from memory. Advertising calls consult the offer chosen for their
 * kind and add an entry to a bounded call list; tracking calls build a JSON detail and go through
 * Track into the same list. Texts come from tables that are loaded on first use and then kept. A
 * closing callback may run before the show call returns or a frame later, so callers have to cope
 * with both.
 */
#include "modules/movasi/OfflineMovasiSdk.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

#include <utility>

namespace Quarnel::Modules::MovasiSDK {
namespace {

// Takes the callback by value, so it lives in the coroutine's own frame; a reference would dangle
// once the caller has returned and the wait is still on.
engine::Task<> CloseNextFrame(std::function<void()> close) {
  co_await engine::NextFrame();
  close();
}

// Advertisements of the simulated device end by themselves, a frame later when an engine runs.
void EndByItself(std::function<void()> close) {
  // Without a current scheduler there is no next frame to wait for, so the callback runs before
  // this function returns.
  if (engine::Scheduler::TryCurrent() != nullptr) {
    CloseNextFrame(std::move(close)).Detach();
  } else {
    close();
  }
}

// Rebuilds the custom data from its dumped text. Absent data becomes JSON null, so "custom_data"
// is present in the detail either way.
nlohmann::json Data(const std::optional<MovasiCustomData>& customData) {
  return customData ? nlohmann::json::parse(customData->dump()) : nlohmann::json();
}

}  // namespace

OfflineMovasiSdk::OfflineMovasiSdk(MovasiGameConfig config, StringTables strings)
    : config_(std::move(config)), strings_(std::move(strings)) {}

// Ready at once, so a wait on IsInitialized ends at its next check.
void OfflineMovasiSdk::Start(const MovasiSdkConfiguration& /*configuration*/) { initialized_ = true; }

void OfflineMovasiSdk::Record(std::string kind, std::string name, nlohmann::json detail) {
  // Bounded, for a game that nobody asks: the oldest half goes.
  if (calls_.size() >= 4096) calls_.erase(calls_.begin(), calls_.begin() + 2048);
  // Right after a trim this brings the list to 2049 entries, so the costly shift happens at most
  // once in 2048 calls.
  calls_.push_back({std::move(kind), std::move(name), std::move(detail)});
}

// Leaves an empty list behind, so each call is handed out once.
std::vector<SdkCall> OfflineMovasiSdk::TakeCalls() { return std::exchange(calls_, {}); }

void OfflineMovasiSdk::ShowBanner() {
  // Recorded whether or not a banner is offered; only an offered one changes the shown state.
  Record("ad", "banner_show", {{"offered", banner_ == BannerOffer::Shown}});
  if (banner_ == BannerOffer::Shown) bannerShown_ = true;
}

void OfflineMovasiSdk::HideBanner() {
  Record("ad", "banner_hide", {});
  bannerShown_ = false;
}

bool OfflineMovasiSdk::IsInterstitialAvailable(std::string_view placement) {
  const bool available = interstitial_ == InterstitialOffer::Shown;
  Record("ad", "interstitial_available", {{"placement", placement}, {"available", available}});
  return available;
}

void OfflineMovasiSdk::ShowInterstitial(std::string_view placement, std::function<void()> onClosed) {
  const bool shown = interstitial_ == InterstitialOffer::Shown;
  Record("ad", "interstitial", {{"placement", placement}, {"result", shown ? "shown" : "none"}});
  // The call is already recorded, so a missing callback loses nothing but the notice.
  if (!onClosed) return;
  if (shown) {
    EndByItself(std::move(onClosed));
  } else {
    // Nothing was shown, so there is nothing to wait for and the callback runs within this call.
    onClosed();
  }
}

bool OfflineMovasiSdk::IsRewardedVideoAvailable(std::string_view placement) {
  // Panel counts only while a panel hook is installed. Skipped counts as available: the video
  // plays but earns nothing.
  const bool available =
      rewarded_ == RewardedOffer::Panel ? static_cast<bool>(panel_) : rewarded_ != RewardedOffer::None;
  Record("ad", "rewarded_available", {{"placement", placement}, {"available", available}});
  return available;
}

void OfflineMovasiSdk::ShowRewardedVideo(std::string_view placement, std::function<void(bool earned)> onClosed) {
  // An empty callback is replaced by one that does nothing, so the branches below can call close
  // without checking it.
  auto close = onClosed ? std::move(onClosed) : [](bool /*earned*/) {};
  switch (rewarded_) {
    case RewardedOffer::Panel:
      if (panel_) {
        Record("ad", "rewarded", {{"placement", placement}, {"result", "panel"}});
        // The panel may close more than once (a button and the countdown); the game hears the first.
        auto once = std::make_shared<bool>(false);
        // The flag is held through a shared pointer, so all copies of this std::function see the
        // same one; a bool captured by value would let each copy report once. The placement is
        // copied because the panel can outlive the caller's view.
        panel_(RewardedPanelRequest{std::string(placement), 5, [once, close = std::move(close)](bool earned) {
                                      if (*once) return;
                                      *once = true;
                                      close(earned);
                                    }});
        return;
      }
      // Panel mode without a hook ends as "none": the callback still runs, with false.
      [[fallthrough]];
    case RewardedOffer::None:
      Record("ad", "rewarded", {{"placement", placement}, {"result", "none"}});
      close(false);
      return;
    case RewardedOffer::Earned:
    case RewardedOffer::Skipped: {
      const bool earned = rewarded_ == RewardedOffer::Earned;
      Record("ad", "rewarded", {{"placement", placement}, {"result", earned ? "earned" : "skipped"}});
      // The outcome is captured now, so changing the offer before the next frame does not alter
      // what the game is told.
      EndByItself([close = std::move(close), earned] { close(earned); });
      return;
    }
  }
}

void OfflineMovasiSdk::ShowRatingPrompt() {
  // The prompt is recorded even without a hook, with "shown" false.
  Record("rating", "prompt", {{"shown", static_cast<bool>(ratingPanel_)}});
  if (ratingPanel_) ratingPanel_();
}

void OfflineMovasiSdk::Track(std::string name, nlohmann::json detail) {
  // Must come before Record, which takes both arguments by move.
  engine::log::Debug("[OfflineSDK] {} {}", name, detail.dump());
  Record("track", std::move(name), std::move(detail));
}

void OfflineMovasiSdk::TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra) {
  Track("level_started", {{"tag", tag}, {"level", level}, {"score", score}, {"extra", extra}});
}
void OfflineMovasiSdk::TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra,
                                           int eventParameter1, const std::string& eventParameter2) {
  Track("level_completed", {{"tag", tag},
                            {"level", level},
                            {"score", score},
                            {"extra", extra},
                            {"parameter1", eventParameter1},
                            {"parameter2", eventParameter2}});
}
void OfflineMovasiSdk::TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra,
                                        int eventParameter1, const std::string& eventParameter2) {
  Track("level_failed", {{"tag", tag},
                         {"level", level},
                         {"score", score},
                         {"extra", extra},
                         {"parameter1", eventParameter1},
                         {"parameter2", eventParameter2}});
}
void OfflineMovasiSdk::TrackLevelStageStarted(const std::string& tag, int number) {
  Track("level_stage_started", {{"tag", tag}, {"number", number}});
}
void OfflineMovasiSdk::TrackLevelStageCompleted(const std::string& tag, int number, int score) {
  Track("level_stage_completed", {{"tag", tag}, {"number", number}, {"score", score}});
}
void OfflineMovasiSdk::TrackLevelStageFailed(const std::string& tag, int number, int score) {
  Track("level_stage_failed", {{"tag", tag}, {"number", number}, {"score", score}});
}
void OfflineMovasiSdk::TrackChunkStarted(const std::string& name, int sequenceNumber,
                                         const std::optional<MovasiCustomData>& customData) {
  Track("chunk_started", {{"name", name}, {"number", sequenceNumber}, {"custom_data", Data(customData)}});
}
void OfflineMovasiSdk::TrackChunkCompleted(const std::optional<MovasiCustomData>& customData) {
  Track("chunk_completed", {{"custom_data", Data(customData)}});
}
void OfflineMovasiSdk::TrackChunkFailed(const std::optional<MovasiCustomData>& customData) {
  Track("chunk_failed", {{"custom_data", Data(customData)}});
}
void OfflineMovasiSdk::TrackTutorialStep(const std::string& tutorial, const std::string& step) {
  Track("tutorial_step", {{"tutorial", tutorial}, {"step", step}});
}
void OfflineMovasiSdk::TrackScreen(const std::string& name) { Track("screen", {{"name", name}}); }
void OfflineMovasiSdk::TrackRewardedOffer(const std::string& place, const std::string& extra) {
  Track("rewarded_offer", {{"place", place}, {"extra", extra}});
}
// The event's own name becomes the name of the call, with no prefix, and the detail is an empty
// object rather than null.
void OfflineMovasiSdk::TrackCustomEvent(const std::string& name) { Track(name, nlohmann::json::object()); }
void OfflineMovasiSdk::TrackCustomEvent(const std::string& name, int int1, int int2, const std::string& text1,
                                        const std::string& text2) {
  Track(name, {{"int1", int1}, {"int2", int2}, {"text1", text1}, {"text2", text2}});
}

// Each language is loaded at most once, whatever the outcome. The returned reference stays valid
// when other languages are added, because inserting into a std::map does not move its elements.
const std::map<std::string, std::string, std::less<>>& OfflineMovasiSdk::Table(const std::string& language) {
  if (const auto found = tables_.find(language); found != tables_.end()) return found->second;
  // The entry is made before loading, so a missing or damaged table is remembered as empty and the
  // loader is not asked again.
  auto& table = tables_[language];
  const auto text = strings_ ? strings_(language) : std::nullopt;
  if (!text) return table;
  try {
    const auto parsed = nlohmann::json::parse(*text);
    if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
    for (const auto& [id, value] : parsed.items()) {
      // Values that are not strings are left out, so their ids fall back like missing ones.
      if (value.is_string()) table.emplace(id, value.get<std::string>());
    }
  } catch (const std::exception& error) {
    engine::log::Error("[OfflineSDK] string table '{}' is damaged: {}", language, error.what());
    // Drops anything already added, so a damaged table counts as empty rather than half filled.
    table.clear();
  }
  return table;
}

std::string OfflineMovasiSdk::LocalizedString(std::string_view id) {
  // With language "de", an id missing from the German table is sought in the English one, and if
  // it is missing there too the id itself is returned. An empty string in a table counts as found
  // and stops the search.
  const auto& current = Table(language_);
  if (const auto found = current.find(id); found != current.end()) return found->second;
  // May load and insert the English table while current is still held. When the language is
  // already "en" this is the same kept table.
  const auto& english = Table("en");
  if (const auto found = english.find(id); found != english.end()) return found->second;
  return std::string(id);
}

// Only stores the code; its table is loaded by the next LocalizedString.
void OfflineMovasiSdk::SetLanguage(std::string_view language) { language_ = std::string(language); }

}  // namespace Quarnel::Modules::MovasiSDK
