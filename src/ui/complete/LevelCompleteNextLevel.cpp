#include "ui/complete/LevelCompleteNextLevel.h"

#include "data/DailyChallenge.h"

namespace Quarnel::Pellion {

bool IsDailyNextPaid(const DailyChallenge& month, int nextIndex, const DateTime& localNow) {
  if (!month.IsCurrentMonth(localNow)) return false;
  const DateTime shifted = month.ShiftedNow(localNow);
  const int today = shifted.Day();
  const int daysInMonth = DateTime::DaysInMonth(shifted.Year(), shifted.Month());
  // A day two or more days after today (day number nextIndex + 1 >= today + 2) is not begun: it takes a
  // video. On the month's last day nothing of it lies ahead.
  return nextIndex > today && !(nextIndex > daysInMonth && today == daysInMonth);
}

NextLevelChoice FindNextLevel(const std::string& levelID, const ContentManager& content, GameplayEntryPoint entry,
                              const ChallengeSaveData& challenge, const DateTime& localNow,
                              const DayOpenCheck& isDayOpen) {
  NextLevelChoice choice;
  int number = 0;
  if (content.GetLevelConfig(levelID, number) != nullptr && number > 0) {
    choice.level = content.GetLevelConfig(number);  // the 0-based index of the level after this one
    choice.needsVideo = choice.level && choice.level->Type() == LevelType::Rewarded;
    return choice;
  }
  if (entry != GameplayEntryPoint::DailyChallenge) return choice;
  const auto& months = content.Settings().DailyChallenges();
  const auto monthIndex = challenge.LastStartedChallengeLevelChallengeId();
  if (monthIndex < 0 || static_cast<std::size_t>(monthIndex) >= months.size() || !months[monthIndex]) return choice;
  const DailyChallenge& month = *months[monthIndex];
  const int next = challenge.LastStartedLevelChallengeIndex() + 1;
  // Past the month's last day the id would fall back to day 1, and Next would replay it for ever.
  if (next >= month.LevelsCount() || !month.Levels()[next]) return choice;
  // A day that has not begun would earn a golden star in place of its gem for good, and a paid day
  // opens for a video in the calendar: Next enters neither.
  if (isDayOpen && !isDayOpen(month, next + 1)) return choice;
  choice.level = std::make_shared<LevelConfig>(month.GetIdByIndex(next), LevelType::Daily);
  choice.needsVideo = IsDailyNextPaid(month, next, localNow);
  return choice;
}

}  // namespace Quarnel::Pellion
