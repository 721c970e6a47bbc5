/*
 * Turns game happenings into analytics events and sends each one twice, first through the host's
 * analytics and then through the SDK service. A Log method first checks that host analytics exist,
 * and in most of them also that Director has content; failing either it returns before sending
 * anything, so the SDK event is dropped too. The two events often differ in key and parameter
 * names, so a change to one side does not carry over to the other. Nothing is stored between
 * calls.
 */
#include "core/AnalyticsHelper.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/IServiceContainer.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "save/InventoryManager.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

namespace Quarnel::Pellion {
namespace {

using Foundation::AnalyticsValue;
using Foundation::AppHost;
using Parameters = std::initializer_list<std::pair<const char*, AnalyticsValue>>;

// Null while the host is not configured, which every Log method takes as the signal to do nothing.
// Because they test this before calling Sdk, that function can ask the host for its container
// without repeating the state check.
std::shared_ptr<Foundation::IAnalytics> Analytics() {
  if (AppHost::State() == Foundation::AppHostState::NotConfigured) return nullptr;
  return AppHost::Analytics();
}

// Parameters are added in the order they are listed, then the event goes out. The initializer
// list's backing array lives only until the calling statement ends, so it has to be read here and
// not kept.
void Generic(Foundation::IAnalytics& analytics, const char* key, Parameters parameters) {
  auto event = analytics.CreateEvent(key);
  for (const auto& [name, value] : parameters) event->AddParameter(name, value);
  event->Send();
}

// A missing container or a missing service ends the call quietly; by then the generic event has
// already gone out.
void Sdk(const char* key, Parameters parameters) {
  const auto container = AppHost::ServiceContainer();
  const auto service = container ? container->GetService<Modules::MovasiSDK::MovasiAnalyticsService>() : nullptr;
  if (!service) return;
  Foundation::GenericAnalyticsEvent event(key);
  for (const auto& [name, value] : parameters) event.AddParameter(name, value);
  service->SendEvent(event);
}

// Requires Director::Content() to be set, which callers check beforehand. The number comes back
// through the reference argument, and 0 is reported if the lookup leaves it untouched.
int LevelNumber(const std::string& levelID) {
  int number = 0;
  Director::Content()->GetLevelConfig(levelID, number);
  return number;
}

// Taken from the saved progress and not from a level's id, so it can differ from LevelNumber; 1
// stands in when there is no inventory.
int ProgressNumber() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().LevelNumber() : 1;
}

// For example, level "a7" with number 12 gives "a7_12".
std::string Tag(const std::string& levelID, int number) { return fmt::format("{}_{}", levelID, number); }

}  // namespace

std::string AnalyticsHelper::GetLevelTypeKey(LevelType type) {
  if (type == LevelType::Rewarded) return "reward";
  if (type == LevelType::Daily) return "daily";
  return "free";
}

// A star type without a branch here is reported as "none", so a new one needs its own test.
std::string AnalyticsHelper::GetLevelStarKey(UIChallengeCellStarType star) {
  if (star == UIChallengeCellStarType::Golden) return "golden_star";
  if (star == UIChallengeCellStarType::Gem) return "red_gem";
  return "none";
}

void AnalyticsHelper::LogChunkStarted(const std::string& levelID, int number) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "chunk_started", {{"level_id", levelID}, {"level_number", level}, {"number", number}});
  // The id carries the level's number, while the separate number is the chunk's, passed in by the
  // caller.
  Sdk("chunk_started", {{"id", Tag(levelID, level)}, {"number", number}});
}

void AnalyticsHelper::LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                                        int deadlocksCount) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "chunk_completed",
          {{"level_id", levelID},
           {"level_number", level},
           {"number", number},
           {"cancellations", undosCount},
           {"cancellations_double_tap", doubleTapUndosCount},
           {"deadlocks", deadlocksCount}});
  AnalyticsValue custom = AnalyticsValue::object();
  custom["cancellations"] = undosCount;
  custom["cancellations_double_tap"] = doubleTapUndosCount;
  custom["deadlocks"] = deadlocksCount;
  Sdk("chunk_completed", {{"id", Tag(levelID, level)}, {"number", number}, {"custom_data", custom}});
}

void AnalyticsHelper::LogLevelStarted(const std::string& levelID) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "start_game", {{"level_id", levelID}, {"level_number", level}});
  // Here number is the progress count, not the level number already inside the id: level "a7"
  // numbered 12 at progress 30 sends id "a7_12" and number 30.
  Sdk("level_started", {{"id", Tag(levelID, level)}, {"number", ProgressNumber()}});
}

void AnalyticsHelper::LogLevelCompleted(const std::string& levelID, const PuzzleSaveData& save) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  // One object feeds both events, so a counter added here reaches each of them: as a separate
  // parameter of the generic event and inside the dumped text of the SDK event.
  AnalyticsValue counters = AnalyticsValue::object();
  counters["cancellations"] = save.TotalUndos();
  counters["cancellations_double_tap"] = save.TotalDoubleTapUndos();
  counters["deadlocks"] = save.TotalDeadlocks();
  counters["error_wrong_lines"] = save.TotalWrongLinesErrors();
  counters["error_completed_lines"] = save.TotalCompletedLinesErrors();
  counters["error_triangle"] = save.TotalIncorrectTriangles();
  counters["zoom_button"] = save.TotalZoomsButton();
  counters["zoom_finger"] = save.TotalZoomsFingers();
  auto event = analytics->CreateEvent("finish_game");
  event->AddParameter("level_id", levelID).AddParameter("level_number", level);
  // The counters are walked in a loop, which Generic's initializer list can't take, so this event
  // is built by hand.
  for (const auto& [name, value] : counters.items()) event->AddParameter(name, value);
  event->Send();
  analytics->AddUserProperty("levels_passed", 1);
  Sdk("level_completed",
      {{"id", Tag(levelID, level)}, {"number", ProgressNumber()}, {"score", 0}, {"string_param_1", counters.dump()}});
}

void AnalyticsHelper::LogLevelFailed(const std::string& levelID) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "lose_game", {{"level_id", levelID}, {"level_number", level}});
  Sdk("level_failed", {{"id", Tag(levelID, level)}, {"number", ProgressNumber()}, {"score", 0}});
}

void AnalyticsHelper::LogLevelAlert(const std::string& levelID, int startVertexIndex, int endVertexIndex) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "alert",
          {{"level_id", levelID},
           {"level_number", level},
           {"start_vertex", startVertexIndex},
           {"end_vertex", endVertexIndex}});
  // Both vertices share one text, so 3 and 8 become "3_8".
  Sdk("alert", {{"string_param_1", Tag(levelID, level)},
                {"string_param_2", fmt::format("{}_{}", startVertexIndex, endVertexIndex)}});
}

void AnalyticsHelper::LogChallengeCompleted(const std::string& levelID, UIChallengeCellStarType starType, int dayNumber,
                                            int monthNumber) {
  const auto analytics = Analytics();
  const auto content = Director::Content();
  if (!content || !analytics) return;
  const DateTime begin = content->FindChallengeBeginDateForLevel(levelID);
  // Day, month and two-digit year, zero padded: 5 March 2024 becomes "05_03_24".
  const std::string date = fmt::format("{:02}_{:02}_{:02}", begin.Day(), begin.Month(), begin.Year() % 100);
  const std::string star = GetLevelStarKey(starType);
  Generic(*analytics, "challenge_completed",
          {{"level_id", levelID},
           {"begin_date", date},
           {"star_type", star},
           {"day_number", dayNumber},
           {"month_number", monthNumber}});
  Sdk("challenge_completed", {{"int_param_1", dayNumber},
                              {"int_param_2", monthNumber},
                              {"string_param_1", star},
                              {"string_param_2", levelID + "_" + date}});
}

void AnalyticsHelper::LogCupReceived(int monthNumber, int gemsCount, const std::string& type) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  Generic(*analytics, "cup_received", {{"month_number", monthNumber}, {"gems_count", gemsCount}, {"type", type}});
  Sdk("cup_received", {{"int_param_1", gemsCount}, {"int_param_2", monthNumber}, {"string_param_1", type}});
}

void AnalyticsHelper::LogTutorialStepComplete(const std::string& id, const std::string& step) {
  const auto analytics = Analytics();
  // Content is not required, so funnel steps can be logged before Director::Initialize has built
  // it, provided the host is configured.
  if (!analytics) return;
  Generic(*analytics, "tutorial", {{"id", id}, {"step", step}});
  Sdk("tutorial_step", {{"id", id}, {"step", step}});
}

void AnalyticsHelper::LogRewardedOffer(const std::string& placement) {
  const auto analytics = Analytics();
  if (!analytics) return;
  Generic(*analytics, "rewarded_offer", {{"place", placement}});
  Sdk("rewarded_offser", {{"placement", placement}});
}

void AnalyticsHelper::LogUseHint(const std::string& levelID) {
  const auto analytics = Analytics();
  if (!Director::Content() || !analytics) return;
  const int level = LevelNumber(levelID);
  Generic(*analytics, "use_hint", {{"level_id", levelID}, {"level_number", level}});
  Sdk("use_hint", {{"string_param_1", Tag(levelID, level)}});
}

void AnalyticsHelper::LogApplicationState(bool paused) {
  const auto analytics = Analytics();
  if (!analytics) return;
  // Paused maps to closing and resumed to opening; neither event carries parameters.
  const char* key = paused ? "close_app" : "open_app";
  Generic(*analytics, key, {});
  Sdk(key, {});
}

}  // namespace Quarnel::Pellion
