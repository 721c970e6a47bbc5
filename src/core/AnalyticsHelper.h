#pragma once
// The game's analytics events. Each goes out twice: a generic event through the host's analytics (which
// only logs it in this game), and an event in the publisher SDK's vocabulary, handed to the SDK analytics
// service when the host's container has one.
#include "data/LevelConfig.h"
#include "save/ChallengeSaveData.h"

#include <string>

namespace Quarnel::Pellion {

class PuzzleSaveData;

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
