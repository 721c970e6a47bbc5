/*
 * Gives a finished daily level its star and reports it to analytics. The short overload fetches
 * the months and the local time and passes them to the full one, which finds the level's month,
 * rates the day, logs the completion, and stores the star only if the level has none yet.
 */
#include "challenge/ChallengeCellStarHandler.h"

#include "challenge/ChallengeRules.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "data/ContentManager.h"

namespace Quarnel::Pellion {

void ChallengeCellStarHandler::SaveDailyStarType(const std::string& levelID, ChallengeSaveData& save) {
  const auto content = Director::Content();
  if (!content) return;
  SaveDailyStarType(levelID, save, content->Settings().DailyChallenges(), DateTime::LocalNow());
}

void ChallengeCellStarHandler::SaveDailyStarType(const std::string& levelID, ChallengeSaveData& save,
                                                 const Months& months, const DateTime& localNow) {
  const DailyChallenge* month = nullptr;
  for (const auto& candidate : months) {
    if (candidate && candidate->IsContainsId(levelID)) {
      month = candidate.get();
      break;
    }
  }
  if (month == nullptr) return;

  const int dayIndex = month->GetDayIndex(levelID);
  const UIChallengeCellStarType star = ChallengeRules::StarTypeAt(*month, dayIndex, localNow);
  // The day index counts from 0, while the logged day and DayStart count from 1. This comes before
  // the replay check, so a replay is logged too, with the star it would earn now.
  AnalyticsHelper::LogChallengeCompleted(levelID, star, dayIndex + 1, month->DayStart(dayIndex + 1).Month());
  if (save.GetDailyStarType(levelID) != UIChallengeCellStarType::None) return;
  save.AddDailyStar(levelID, star);
  // Must follow AddDailyStar, because the cup is judged from a count that includes the new star.
  TryLogCupsEvent(*month, save);
}

void ChallengeCellStarHandler::TryLogCupsEvent(const DailyChallenge& month, const ChallengeSaveData& save) {
  const auto type = ChallengeRules::CupTypeFor(ChallengeRules::StarsCount(month, save), month.LevelsCount());
  if (!type) return;
  AnalyticsHelper::LogCupReceived(month.BeginDate().Month(), ChallengeRules::GemsCount(month, save), *type);
}

}  // namespace Quarnel::Pellion
