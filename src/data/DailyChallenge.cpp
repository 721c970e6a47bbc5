/*
 * Answers questions about one month of daily puzzles: which day a level belongs to, how many days
 * have opened, and whether the month is running or over. Id lookups scan the level list and skip
 * null entries. The month tests first move the local time back by the switch hour.
 */
#include "data/DailyChallenge.h"

namespace Quarnel::Pellion {

int DailyChallenge::GetDayIndex(const std::string& levelId) const {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] && levels[i]->ID() == levelId) return static_cast<int>(i);
  }
  // A miss looks the same as a match on day 1, so IsContainsId is what tells them apart.
  return 0;
}

bool DailyChallenge::IsContainsId(const std::string& levelId) const {
  for (const auto& level : levels) {
    if (level && level->ID() == levelId) return true;
  }
  return false;
}

std::string DailyChallenge::GetIdByIndex(int index) const {
  if (index >= 0 && index < LevelsCount() && levels[index]) return levels[index]->ID();
  return !levels.empty() && levels[0] ? levels[0]->ID() : std::string();
}

int DailyChallenge::GetAvailableLevelsCount(const DateTime& localNow) const {
  const std::int64_t elapsed = localNow.Ticks() - beginDate;
  // Ceiling towards +infinity for whole and fractional days.
  std::int64_t days = elapsed / DateTime::kTicksPerDay;
  // Division truncates towards zero, so only a positive remainder rounds up: 1.5 days gives 2,
  // exactly 1 gives 1, and -1.5 gives -1.
  if (elapsed % DateTime::kTicksPerDay > 0) ++days;
  return static_cast<int>(std::min<std::int64_t>(days, LevelsCount()));
}

bool DailyChallenge::IsCurrentMonth(const DateTime& localNow) const {
  // With a begin of 1 May 06:00, 1 June 05:00 shifts to 31 May 23:00 and still counts as May.
  const DateTime shifted = ShiftedNow(localNow);
  const DateTime begin = BeginDate();
  return begin.Year() == shifted.Year() && begin.Month() == shifted.Month();
}

bool DailyChallenge::IsPastMonth(const DateTime& localNow) const {
  const DateTime shifted = ShiftedNow(localNow);
  const DateTime begin = BeginDate();
  return begin.Year() < shifted.Year() || (begin.Year() == shifted.Year() && begin.Month() < shifted.Month());
}

}  // namespace Quarnel::Pellion
