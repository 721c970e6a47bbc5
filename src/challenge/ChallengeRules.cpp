/*
 * Holds the arithmetic of the daily challenges: stars and cups, paid days, listed months and the
 * countdown. The functions keep no state; the time, the save and the remote settings come in as
 * arguments. Month and paid-day rules measure against the month's shifted now, whereas the star
 * rule uses the plain local time.
 */
#include "challenge/ChallengeRules.h"

#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarnel::Pellion::ChallengeRules {

namespace {

// Empty entries in the month's levels are skipped before the predicate sees an id.
template <class Predicate>
int CountLevels(const DailyChallenge& month, Predicate predicate) {
  int count = 0;
  for (const auto& level : month.Levels()) {
    if (level && predicate(level->ID())) ++count;
  }
  return count;
}

template <class T>
T RemoteOrDefault(Foundation::IRemoteConfig& remote, std::string_view key) {
  // The braces matter: they give a zero value, so an absent key does not return an uninitialized
  // one.
  T value{};
  remote.TryGetValue(key, value);  // an absent key leaves the type's default
  return value;
}

}  // namespace

UIChallengeCellStarType StarTypeAt(const DailyChallenge& month, int dayIndex, const DateTime& localNow) {
  const DateTime start = month.BeginDate().AddDays(dayIndex);
  const DateTime end = start.AddHours(24);
  // Both comparisons are strict, so finishing at the very first or last tick of the span gives
  // Golden. Index 0 is the day that starts at BeginDate itself.
  const bool duringDay = start.Ticks() < localNow.Ticks() && localNow.Ticks() < end.Ticks();
  return duringDay ? UIChallengeCellStarType::Gem : UIChallengeCellStarType::Golden;
}

int StarsCount(const DailyChallenge& month, const ChallengeSaveData& save) {
  return CountLevels(month,
                     [&](const std::string& id) { return save.GetDailyStarType(id) != UIChallengeCellStarType::None; });
}

int GemsCount(const DailyChallenge& month, const ChallengeSaveData& save) {
  return CountLevels(month,
                     [&](const std::string& id) { return save.GetDailyStarType(id) == UIChallengeCellStarType::Gem; });
}

int BonusStars(const DailyChallenge& month, const ChallengeSaveData& save, bool tutorialComplete) {
  const auto& opened = save.FirstTimeOpenChallengeDate();
  if (!opened || !tutorialComplete) return 0;
  const DateTime begin = month.BeginDate();
  // The year is compared as well, so the same month of another year gives no bonus.
  return opened->Year() == begin.Year() && opened->Month() == begin.Month() ? 1 : 0;
}

std::optional<std::string> CupTypeFor(int starsCount, int levelsCount) {
  // For 31 levels a third is 10, so the cups fall at 10, 20 and 31 stars. The tests use equality,
  // so a count in between, such as 11, reports nothing and a cup is not reported again with the
  // next star.
  const int third = levelsCount / 3;
  if (starsCount == third) return "bronze";
  if (starsCount == 2 * third) return "silver";
  if (starsCount == levelsCount) return "gold";
  return std::nullopt;
}

DailyLevelsOpenType OpenType(Foundation::IRemoteConfig& remote) {
  return RemoteOrDefault<DailyLevelsOpenType>(remote, Foundation::RemoteConfigKeys::DailyLevelsOpenType);
}

int DaysCountToMakePaid(Foundation::IRemoteConfig& remote) {
  return RemoteOrDefault<int>(remote, Foundation::RemoteConfigKeys::DaysCountToMakeChallengeLevelPaid);
}

int CompletedLevelsToUnlock(Foundation::IRemoteConfig& remote) {
  return RemoteOrDefault<int>(remote, Foundation::RemoteConfigKeys::CompletedLevelsCountToUnlockChallenge);
}

bool IsPaidDay(const DailyChallenge& month, int day, const DayProgress& progress, DailyLevelsOpenType openType,
               int daysToPaid, const DateTime& localNow) {
  if (openType != DailyLevelsOpenType::Rewarded || !progress.hasLevel) return false;
  // A level already started, finished or unlocked never turns paid.
  if (progress.complete || progress.inProgress || progress.unlocked) return false;
  if (month.IsPastMonth(localNow)) return true;
  const int today = month.ShiftedNow(localNow).Day();
  // With today the 10th and daysToPaid 3 the limit is 8: days 1 to 7 are paid, and 8, 9 and 10 are
  // free. With daysToPaid 0 today is paid as well. A month still to come gives false.
  return month.IsCurrentMonth(localNow) && day < today - daysToPaid + 1;
}

bool IsPaidDayOfFirstCalendar(const DailyChallenge& month, int day, bool unlocked, DailyLevelsOpenType openType,
                              int daysToPaid, const DateTime& localNow) {
  // Integer division truncates toward zero, as the rule counts whole days.
  const std::int64_t elapsed =
      (month.ShiftedNow(localNow).Ticks() - month.DayStart(day).Ticks()) / DateTime::kTicksPerDay;
  // With daysToPaid 3, a day that began 2 days and 23 hours ago counts as 2 and is still free; it
  // turns paid at 3 full days.
  return !unlocked && elapsed >= daysToPaid && openType == DailyLevelsOpenType::Rewarded;
}

bool IsCalendarUnlocked(int completedLevelsCount, int completedLevelsToUnlock) {
  // A threshold of 0, which is what an absent remote key reads as, unlocks the calendar at once.
  return completedLevelsCount >= completedLevelsToUnlock;
}

bool IsMonthBegun(const DailyChallenge& month, const DateTime& localNow) {
  const DateTime shifted = month.ShiftedNow(localNow);
  const DateTime begin = month.BeginDate();
  // Year and month become one running number, so December 2023 (24288) comes just before January
  // 2024 (24289).
  return begin.Year() * 12 + begin.Month() <= shifted.Year() * 12 + shifted.Month();
}

std::vector<std::int64_t> CalendarDays(const std::vector<std::shared_ptr<const DailyChallenge>>& months,
                                       const DateTime& localNow) {
  std::vector<std::int64_t> days;
  days.reserve(months.size());
  // At exactly the start of day 100 the subtracted tick gives 99, and one tick later it gives 100.
  // Empty months are left out, so the result can be shorter than the input.
  for (const auto& month : months) {
    // The switch moment itself still belongs to the day before, as for the days begun: the calendar
    // lists its months again when both agree on the new day.
    if (month) days.push_back((month->ShiftedNow(localNow).Ticks() - 1) / DateTime::kTicksPerDay);
  }
  return days;
}

DateTime NextTimeAtHour(const DateTime& localNow, int hour) {
  const std::int64_t dayStart = localNow.Ticks() - localNow.Ticks() % DateTime::kTicksPerDay;
  std::int64_t target = dayStart + hour * DateTime::kTicksPerHour;
  // A target equal to now also moves on a day, so the result is always later than now. At 14:00
  // with hour 9 it is 09:00 tomorrow, 19 hours away.
  if (target <= localNow.Ticks()) target += DateTime::kTicksPerDay;
  return {target, localNow.GetKind(), localNow.OffsetMinutes()};
}

double SecondsUntilHour(const DateTime& localNow, int hour) {
  // The cast comes before the division, so fractions of a second are kept.
  return static_cast<double>(NextTimeAtHour(localNow, hour).Ticks() - localNow.Ticks()) / DateTime::kTicksPerSecond;
}

std::string FormatCountdown(const std::string& format, double timer) {
  // The last frame overshoots zero; it shows zero rather than a negative time.
  const auto s = static_cast<std::int64_t>(std::nearbyint(std::max(timer, 0.0)));
  // For 3725.4 seconds the parts are "01", "02" and "05". Hours do not wrap at 24, so 90000
  // seconds shows 25. The format is only known at run time, and fmt throws if it is malformed.
  const auto two = [](std::int64_t v) { return fmt::format("{:02}", v); };
  return fmt::format(fmt::runtime(format), two(s / 3600), two(s % 3600 / 60), two(s % 60));
}

}  // namespace Quarnel::Pellion::ChallengeRules
