/*
 * Checks the calendar's rules as plain functions of a month, a save and a given time: stars and
 * gems, cups, paid days, remote settings and the countdown. The star handler is tested with them,
 * since it applies the star rule to a level and stores the result. Times are passed in as
 * arguments and most cases sit right at a boundary, such as one minute before the day changes.
 */
#include "challenge/ChallengeCellStarHandler.h"
#include "challenge/ChallengeRules.h"

#include "../data/ContentFixture.h"
#include "../save/SaveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;
using contenttest::FakeRemote;
using contenttest::Preset;
using Star = UIChallengeCellStarType;
using Open = DailyLevelsOpenType;

DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Unspecified);
}

// Levels are named by prefix and day, so "m3" is day 3. The month is returned non-const, which
// lets a test blank out a day.
std::shared_ptr<DailyChallenge> Month(const std::string& prefix, const DateTime& begin, int levels) {
  auto month = std::make_shared<DailyChallenge>();
  month->beginDate = begin.Ticks();
  for (int d = 1; d <= levels; ++d) month->levels.push_back(Preset(prefix + std::to_string(d)));
  return month;
}

// A day's window is the month's beginning plus dayIndex days, 24 hours long, with both ends left
// out. For index 2 of March that is 3 March 05:00 to 4 March 05:00: 04:59 on the 4th earns a gem,
// 05:00 a golden star.
TEST(ChallengeStars, GemOnlyStrictlyInsideTheDaysOwnTwentyFourHours) {
  const auto march = Month("m", At(2026, 3, 1, 5), 31);
  const auto december = Month("d", At(2026, 12, 1, 5), 31);
  const auto leapFebruary = Month("f", At(2028, 2, 1, 5), 29);
  const auto midnight = Month("z", At(2026, 6, 1, 0), 30);
  const struct {
    const char* what;
    const DailyChallenge& month;
    // Counted from 0, unlike the day numbers in the paid-day tests: day 3 is index 2.
    int dayIndex;
    DateTime now;
    Star star;
  } cases[] = {
      {"last minute of day 3", *march, 2, At(2026, 3, 4, 4, 59), Star::Gem},
      {"day 3 has ended at the switch hour", *march, 2, At(2026, 3, 4, 5), Star::Golden},
      {"before day 3 began", *march, 2, At(2026, 3, 3, 4, 59), Star::Golden},
      {"the very start is not inside", *march, 2, At(2026, 3, 3, 5), Star::Golden},
      {"clock set back a week", *march, 2, At(2026, 2, 24, 12), Star::Golden},
      {"31 December played on New Year's night", *december, 30, At(2027, 1, 1, 4, 59), Star::Gem},
      {"31 December played after the switch", *december, 30, At(2027, 1, 1, 5), Star::Golden},
      {"29 February", *leapFebruary, 28, At(2028, 2, 29, 12), Star::Gem},
      {"29 February played on 1 March", *leapFebruary, 28, At(2028, 3, 1, 5), Star::Golden},
      {"switch hour 0, last second", *midnight, 0, At(2026, 6, 1, 23, 59, 59), Star::Gem},
      {"switch hour 0, next midnight", *midnight, 0, At(2026, 6, 2, 0), Star::Golden},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeRules::StarTypeAt(c.month, c.dayIndex, c.now), c.star) << c.what;
  }
}

TEST(ChallengeStars, FirstStarIsSavedAtOnceAndAReplayKeepsIt) {
  savetest::SaveFixture f;
  ChallengeSaveData save(f.saver);
  // Two months, so the handler has to find the one that holds the level: "m3" is in the second.
  const ChallengeCellStarHandler::Months months{Month("a", At(2026, 2, 1, 5), 28), Month("m", At(2026, 3, 1, 5), 31)};

  ChallengeCellStarHandler::SaveDailyStarType("m3", save, months, At(2026, 3, 3, 12));
  EXPECT_EQ(save.GetDailyStarType("m3"), Star::Gem);
  // Read from the file without any explicit save call. A gem is stored as the number 2, so
  // renumbering the star types would change what existing saves mean.
  EXPECT_NE(f.Text("Saves/challengeData").find(R"("m3":2)"), std::string::npos);

  ChallengeCellStarHandler::SaveDailyStarType("m3", save, months, At(2026, 3, 20, 12));  // replayed late
  EXPECT_EQ(save.GetDailyStarType("m3"), Star::Gem);

  // Day 4 ended on 5 March 05:00, so a first finish on the 20th earns a golden star.
  ChallengeCellStarHandler::SaveDailyStarType("m4", save, months, At(2026, 3, 20, 12));
  EXPECT_EQ(save.GetDailyStarType("m4"), Star::Golden);

  ChallengeCellStarHandler::SaveDailyStarType("x1", save, months, At(2026, 3, 3, 12));  // in no month
  EXPECT_EQ(save.GetDailyStarType("x1"), Star::None);
}

TEST(ChallengeStars, MonthCountsSkipEmptyDaysAndTheBonusNeedsTheOpeningMonthAndTutorial) {
  auto month = Month("m", At(2026, 3, 1, 5), 5);
  // Index 3 is day 4. Its star stays in the save under "m4", but the counts walk the month's
  // levels and pass over the empty one.
  month->levels[3] = nullptr;
  ChallengeSaveData save(nullptr);
  save.AddDailyStar("m1", Star::Gem);
  save.AddDailyStar("m2", Star::Golden);
  save.AddDailyStar("m4", Star::Gem);  // the empty day's id: not a level of the month
  save.AddDailyStar("other", Star::Gem);
  // "m1" and "m2" count. "m4" has no level here and "other" belongs to no day of this month.
  EXPECT_EQ(ChallengeRules::StarsCount(*month, save), 2);
  EXPECT_EQ(ChallengeRules::GemsCount(*month, save), 1);

  EXPECT_EQ(ChallengeRules::BonusStars(*month, save, true), 0);  // never opened
  save.SetFirstTimeOpenChallengeDate(At(2026, 3, 14, 9));
  // The bonus needs three things: a recorded first opening, in this very month, and the flag that
  // the tutorial is done. The checks around this one take away one of them at a time.
  EXPECT_EQ(ChallengeRules::BonusStars(*month, save, true), 1);
  EXPECT_EQ(ChallengeRules::BonusStars(*month, save, false), 0);
  // The same month number in another year must not match, so the year is compared too.
  EXPECT_EQ(ChallengeRules::BonusStars(*Month("n", At(2027, 3, 1, 5), 31), save, true), 0);  // a year later
}

// Each cup falls on one exact count, so passing it, as with 11 of 30, gives none. Thirds are
// rounded down: 28 days give 9 and 18, and gold needs all 28 rather than 27. The cup labels on the
// calendar screen are separate figures: there a 28-day month shows 10, 20 and 28.
TEST(ChallengeStars, AnalyticsCupsFallOnThirdsOfTheMonth) {
  const struct {
    int stars, levels;
    const char* cup;
  } cases[] = {
      {10, 30, "bronze"}, {20, 30, "silver"}, {30, 30, "gold"},  {11, 30, nullptr}, {9, 28, "bronze"},
      {18, 28, "silver"}, {28, 28, "gold"},   {10, 28, nullptr}, {20, 28, nullptr},
  };
  for (const auto& c : cases) {
    const auto cup = ChallengeRules::CupTypeFor(c.stars, c.levels);
    // A null name in the table means that no cup is expected.
    if (c.cup == nullptr) {
      EXPECT_FALSE(cup) << c.stars << " of " << c.levels;
    } else {
      // A missing cup is compared as "none", so the check fails with a readable message instead of
      // reading an empty optional.
      EXPECT_EQ(cup.value_or("none"), c.cup) << c.stars << " of " << c.levels;
    }
  }
}

TEST(ChallengePaidDays, CurrentCalendarPaysDaysAtLeastNDaysOldAndEveryUnplayedDayOfAPastMonth) {
  const auto march = Month("m", At(2026, 3, 1, 5), 31);
  const auto december = Month("d", At(2026, 12, 1, 5), 31);
  const auto leapFebruary = Month("f", At(2028, 2, 1, 5), 29);
  const ChallengeRules::DayProgress fresh{};
  const DateTime march10 = At(2026, 3, 10, 12);
  for (int day = 1; day <= 10; ++day) {
    // On the 10th with N 2, day 8 has age 2 and is paid, while day 9 has age 1 and is free.
    EXPECT_EQ(ChallengeRules::IsPaidDay(*march, day, fresh, Open::Rewarded, 2, march10), day <= 8) << day;
    EXPECT_FALSE(ChallengeRules::IsPaidDay(*march, day, fresh, Open::Free, 2, march10)) << day;
  }
  // The first rows show that a day already unlocked, started or finished, or one without a level,
  // is never charged for. The later ones move the time: 1 January 04:00 is still 31 December, so
  // day 30 has age 1 and is free, and day 29 has age 2 and is paid.
  const struct {
    const char* what;
    const DailyChallenge& month;
    int day;
    ChallengeRules::DayProgress progress;
    int n;
    DateTime now;
    bool paid;
  } cases[] = {
      {"unlocked", *march, 3, {.unlocked = true}, 2, march10, false},
      {"started", *march, 3, {.inProgress = true}, 2, march10, false},
      {"finished", *march, 3, {.complete = true}, 2, march10, false},
      {"no level", *march, 3, {.hasLevel = false}, 2, march10, false},
      {"N 0 pays today", *march, 10, fresh, 0, march10, true},
      {"today is 9 before the switch hour", *march, 8, fresh, 2, At(2026, 3, 10, 4, 59), false},
      {"December seen in January", *december, 31, fresh, 2, At(2027, 1, 2, 12), true},
      {"New Year's night is still 31 December", *december, 30, fresh, 2, At(2027, 1, 1, 4), false},
      {"New Year's night is still 31 December", *december, 29, fresh, 2, At(2027, 1, 1, 4), true},
      {"29 February", *leapFebruary, 27, fresh, 2, At(2028, 2, 29, 6), true},
      {"29 February", *leapFebruary, 28, fresh, 2, At(2028, 2, 29, 6), false},
      {"clock set back before the month", *march, 1, fresh, 0, At(2026, 2, 20, 12), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeRules::IsPaidDay(c.month, c.day, c.progress, Open::Rewarded, c.n, c.now), c.paid) << c.what;
  }
}

// This rule measures elapsed time, not day numbers. Day 3 begins on 3 March 05:00 and the clock is
// also set back five hours, so two whole days are reached on 5 March at 10:00, not at 05:00. At
// 09:59 the day is still free, though by day numbers it would have age 5 - 3 = 2 and be paid.
TEST(ChallengePaidDays, FirstCalendarCountsWholeDaysSinceTheDaysStart) {
  const auto march = Month("m", At(2026, 3, 1, 5), 31);
  const struct {
    int day;
    DateTime now;
    // This rule takes just the unlocked flag; it isn't told whether the day was started or
    // finished.
    bool unlocked;
    bool paid;
  } cases[] = {
      // Day 3 starts at 03-03 05:00; the shifted now is five hours behind the clock.
      {3, At(2026, 3, 5, 10), false, true},
      {3, At(2026, 3, 5, 9, 59), false, false},
      {3, At(2026, 3, 5, 10), true, false},
      {3, At(2026, 3, 1, 12), false, false},  // clock set back: a negative count is never paid
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChallengeRules::IsPaidDayOfFirstCalendar(*march, c.day, c.unlocked, Open::Rewarded, 2, c.now), c.paid)
        << c.now.ToIso();
  }
  // Old enough to be paid many times over, but with Open::Free the age doesn't matter.
  EXPECT_FALSE(ChallengeRules::IsPaidDayOfFirstCalendar(*march, 3, false, Open::Free, 2, At(2026, 3, 20, 10)));
}

TEST(ChallengePaidDays, AbsentRemoteKeysMeanFreeDaysAndAnUnlockedCalendar) {
  FakeRemote absent;
  EXPECT_EQ(ChallengeRules::OpenType(absent), Open::Free);
  EXPECT_EQ(ChallengeRules::DaysCountToMakePaid(absent), 0);
  EXPECT_EQ(ChallengeRules::CompletedLevelsToUnlock(absent), 0);
  // Zero levels done meets a need of zero, so without remote values the calendar is open from the
  // start.
  EXPECT_TRUE(ChallengeRules::IsCalendarUnlocked(0, ChallengeRules::CompletedLevelsToUnlock(absent)));

  // The open type is given by name here. The current calendar's tests give the same key as the
  // number 1, so both forms have to be understood.
  FakeRemote set({{"daily_levels_open_type", "Rewarded"},
                  {"days_count_to_make_challenge_level_paid", 3},
                  {"completed_levels_count_to_unlock_challenge", 5}});
  EXPECT_EQ(ChallengeRules::OpenType(set), Open::Rewarded);
  EXPECT_EQ(ChallengeRules::DaysCountToMakePaid(set), 3);
  // The need is a minimum: 4 of 5 keeps the calendar locked, 5 opens it.
  EXPECT_FALSE(ChallengeRules::IsCalendarUnlocked(4, ChallengeRules::CompletedLevelsToUnlock(set)));
  EXPECT_TRUE(ChallengeRules::IsCalendarUnlocked(5, ChallengeRules::CompletedLevelsToUnlock(set)));
}

// The target is the next time the clock reaches the hour, so at exactly 05:00 the count is a full
// 24 hours and not 0. From 31 December 23:00 it runs over midnight to 05:00, which is 6 hours.
TEST(ChallengeCountdown, CountsToTheNextSwitchHourOnTheClock) {
  const struct {
    const char* what;
    DateTime now;
    int hour;
    double seconds;
    const char* label;
  } cases[] = {
      {"before the hour", At(2026, 3, 3, 3, 30), 5, 5400, "01:30"},
      {"after the hour: tomorrow", At(2026, 3, 3, 6), 5, 23 * 3600, "23:00"},
      {"at the hour: a whole day", At(2026, 3, 3, 5), 5, 24 * 3600, "24:00"},
      {"over the year's end", At(2026, 12, 31, 23), 5, 6 * 3600, "06:00"},
      {"into 29 February", At(2028, 2, 28, 22, 54, 30), 5, 6 * 3600 + 5 * 60 + 30, "06:05"},
      {"switch hour 0", At(2026, 3, 3, 23, 59, 59), 0, 1, "00:00"},
  };
  for (const auto& c : cases) {
    const double seconds = ChallengeRules::SecondsUntilHour(c.now, c.hour);
    EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.what;
    // With two placeholders the label shows hours and minutes, and the seconds are dropped: 6 h 5
    // min 30 s reads "06:05", and a last single second reads "00:00".
    EXPECT_EQ(ChallengeRules::FormatCountdown("{0}:{1}", seconds), c.label) << c.what;
  }
}

// Rounding to whole seconds comes before the split into parts, so 59.5 becomes 60 and carries into
// the minutes as "00:01:00". Halves go to the even second: 1.5 and 2.5 both give 2. Hours are
// padded to two digits but not wrapped at a day, so 100 hours stay "100".
TEST(ChallengeCountdown, LabelRoundsHalvesToEvenAndNeverShowsANegativeTime) {
  const struct {
    double timer;
    const char* label;
  } cases[] = {
      {7 * 3600 + 5 * 60 + 9.4, "07:05:09"},
      {0.5, "00:00:00"},
      {1.5, "00:00:02"},
      {2.5, "00:00:02"},
      {59.5, "00:01:00"},
      {-0.2, "00:00:00"},
      {100 * 3600.0, "100:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChallengeRules::FormatCountdown("{0}:{1}:{2}", c.timer), c.label) << c.timer;
}

}  // namespace
