#pragma once
// The game's analytics events. Each goes out twice: a generic event through the host's analytics (which
// only logs it in this game), and an event in the publisher SDK's vocabulary, handed to the SDK analytics
// service when the host's container has one.
#include "data/LevelConfig.h"
#include "save/ChallengeSaveData.h"

#include <string>

namespace Quarnel::Pellion {

class PuzzleSaveData;

// The funnel of LogTutorialStepComplete: every call uses the id TechFunnel and one of these steps.
struct FunnelSteps {
  static constexpr const char* TechFunnel = "tech_funnel";
  static constexpr const char* StartLoading = "start_loading";
  static constexpr const char* AppLoaded = "app_loaded";
  static constexpr const char* AnyLevel3Started = "any_level3_started";
  static constexpr const char* AnyLevel4Started = "any_level4_started";
  static constexpr const char* FirstSwipe = "first_swipe";
  static constexpr const char* ThreeDotsConnected = "3_dots_connected";
  static constexpr const char* RemainingConnections = "remaining_connections";
  static constexpr const char* CorrectTriangles = "correct_triangles";
  static constexpr const char* CrystalRightSide = "crystal_right_side";
  static constexpr const char* CrystalLeftSide = "crystal_left_side";
  static constexpr const char* Level2Completed = "level_2_completed";
  static constexpr const char* AnyLevel3Completed = "any_level3_completed";
  static constexpr const char* AnyLevel4Completed = "any_level4_completed";
  static constexpr const char* NextLevelButton = "next_level_button";
  static constexpr const char* Level2NextButton = "level_2_next_button";
  static constexpr const char* SecondLevelTap = "2_level_tap";
};

class AnalyticsHelper {
 public:
  AnalyticsHelper() = delete;

  // "reward", "daily", or "free" for every other type.
  static std::string GetLevelTypeKey(LevelType type);
  // "golden_star", "red_gem", or "none".
  static std::string GetLevelStarKey(UIChallengeCellStarType star);

  static void LogChunkStarted(const std::string& levelID, int number);
  static void LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                                int deadlocksCount);
  static void LogLevelStarted(const std::string& levelID);
  static void LogLevelCompleted(const std::string& levelID, const PuzzleSaveData& save);
  static void LogLevelFailed(const std::string& levelID);
  static void LogLevelAlert(const std::string& levelID, int startVertexIndex, int endVertexIndex);
  static void LogChallengeCompleted(const std::string& levelID, UIChallengeCellStarType starType, int dayNumber,
                                    int monthNumber);
  static void LogCupReceived(int monthNumber, int gemsCount, const std::string& type);
  static void LogTutorialStepComplete(const std::string& id, const std::string& step);
  static void LogRewardedOffer(const std::string& placement);
  static void LogUseHint(const std::string& levelID);

  // The two events of the application's opening ("open_app") and going to the background ("close_app").
  static void LogApplicationState(bool paused);
};

}  // namespace Quarnel::Pellion
