// The calendars' date rules in tables: which day a cell shows as playable, locked, tomorrow or paid, and
// which months are listed, across the year's end, 29 February, a switch hour above 0 and a clock set back.
#include "challenge/cells/UIChallengeCell.h"
#include "challenge/cells/UIChallengeCellOld.h"
#include "challenge/first/UIChallengeScreenOld.h"
#include "challenge/screen/UIChallengeScreen.h"

#include "../data/ContentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using contenttest::Preset;
using State = UIChallengeCellState;
using Open = DailyLevelsOpenType;
using Day = ChallengeRules::DayProgress;

DateTime At(int y, int mo, int d, int h, int mi = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, 0, DateTime::Kind::Unspecified);
}

// Level ids join the month's id and the day, so day 3 of month 1 is "m1-3". The hour of `begin`
// matters: it is the hour at which the calendar's day changes.
std::shared_ptr<const DailyChallenge> Month(int id, const DateTime& begin, int levels) {
  auto month = std::make_shared<DailyChallenge>();
  month->id = id;
  month->beginDate = begin.Ticks();
  for (int d = 1; d <= levels; ++d) month->levels.push_back(Preset("m" + std::to_string(id) + "-" + std::to_string(d)));
  return month;
}

// Progress of a day with nothing done. The constants below change one field each and leave the
// others at their defaults.
const Day kFresh{};
const Day kDone{.complete = true};
const Day kStarted{.inProgress = true};
const Day kUnlocked{.unlocked = true};
const Day kNoLevel{.hasLevel = false};

TEST(CalendarDates, DayCellStatesOfTheCurrentCalendar) {
  const auto december = Month(0, At(2026, 12, 1, 0), 31);
  // Levels 30 and 31 have no date in this February, which lets the table ask about day numbers
  // beyond the month's end.
  const auto february = Month(1, At(2028, 2, 1, 0), 31);  // a leap year; more levels than days
  // The switch hour is taken off the clock before days are compared: 3 March 04:59 becomes 2 March
  // 23:59, so day 3 is still tomorrow, and one minute later it is today.
  const auto march5 = Month(2, At(2026, 3, 1, 5), 31);    // the day changes at 05:00
  // Order matters in these rows. Inside the current month a day later than tomorrow is locked even
  // when finished, as day 20 is on 10 March. Outside the month, before or after it, the date no
  // longer locks anything and progress decides.
  const struct {
    const char* what;
    // A reference, so the shared pointers above must outlive the table.
    const DailyChallenge& month;
    int number;
    Day day;
    DateTime now;
    State expected;
  } cases[] = {
      {"today is playable", *december, 10, kFresh, At(2026, 12, 10, 12), State::Default},
      {"tomorrow counts down", *december, 11, kFresh, At(2026, 12, 10, 12), State::LockedTillTommorow},
      {"later days are locked", *december, 12, kFresh, At(2026, 12, 10, 12), State::Locked},
      {"started shows continue", *december, 3, kStarted, At(2026, 12, 10, 12), State::Started},
      {"finished shows its star", *december, 3, kDone, At(2026, 12, 10, 12), State::Finished},
      {"no level shows the spinner", *december, 3, kNoLevel, At(2026, 12, 10, 12), State::None},
      {"31 Dec: the last day is today", *december, 31, kFresh, At(2026, 12, 31, 23, 59), State::Default},
      {"1 Jan: December is past, its days are free", *december, 31, kFresh, At(2027, 1, 1, 0, 30), State::Default},
      {"29 Feb: today", *february, 29, kFresh, At(2028, 2, 29, 9), State::Default},
      {"28 Feb: 29 Feb is tomorrow", *february, 29, kFresh, At(2028, 2, 28, 9), State::LockedTillTommorow},
      {"28 Feb: day 30 beyond the month is locked", *february, 30, kFresh, At(2028, 2, 28, 9), State::Locked},
      {"29 Feb: day 30 beyond the month is open", *february, 30, kFresh, At(2028, 2, 29, 9), State::Default},
      {"1 Mar before 05:00: the month has not begun and is judged by progress", *march5, 1, kFresh,
       At(2026, 3, 1, 4, 59), State::Default},
      {"3 Mar 04:59: day 3 is still tomorrow", *march5, 3, kFresh, At(2026, 3, 3, 4, 59), State::LockedTillTommorow},
      {"3 Mar 05:00: day 3 has begun", *march5, 3, kFresh, At(2026, 3, 3, 5), State::Default},
      {"clock set back to before the month: an old month's day", *march5, 5, kFresh, At(2026, 2, 10, 12),
       State::Default},
      {"clock set back into the month: a finished future day stays locked", *march5, 20, kDone, At(2026, 3, 10, 12),
       State::Locked},
  };
  for (const auto& c : cases) {
    // With Open::Free no day can ask for a video, so the rows test dates and progress alone. The
    // time is passed in, so no clock has to be set.
    EXPECT_EQ(UIChallengeCell::StateOf(c.month, c.number, c.day, Open::Free, 0, c.now), c.expected) << c.what;
  }
}

// Runs the same days through the rules of both calendars with videos switched on. In the table
// they are expected to agree; the checks after it use a count of free days above 0.
TEST(CalendarDates, PaidDaysInBothCalendars) {
  // Begins at 05:00, so 1 January 04:00 counts as 31 December 23:00 and day 31 is still today.
  const auto december = Month(0, At(2026, 12, 1, 5), 31);
  const struct {
    const char* what;
    // Day number counted from 1, as shown on the cell, not an index into the levels.
    int number;
    Day day;
    DateTime now;
    State current;
    State first;
  } cases[] = {
      {"today itself is paid with N 0", 10, kFresh, At(2026, 12, 10, 12), State::LockedByRewarded,
       State::LockedByRewarded},
      {"tomorrow is never paid", 11, kFresh, At(2026, 12, 10, 12), State::LockedTillTommorow,
       State::LockedTillTommorow},
      {"an unlocked day is free", 4, kUnlocked, At(2026, 12, 10, 12), State::Default, State::Default},
      {"a started day is not paid in the current calendar", 4, kStarted, At(2026, 12, 10, 12), State::Started,
       State::Started},
      {"1 Jan 04:00 is still 31 Dec", 31, kFresh, At(2027, 1, 1, 4), State::LockedByRewarded, State::LockedByRewarded},
      {"in January every unplayed December day is paid", 31, kFresh, At(2027, 1, 15, 12), State::LockedByRewarded,
       State::LockedByRewarded},
      {"a finished day stays finished", 2, kDone, At(2027, 1, 15, 12), State::Finished, State::Finished},
  };
  for (const auto& c : cases) {
    // The 0 is N, the age in days from which a day is paid. Today has age 0 and 0 >= 0, so even
    // today needs a video, while tomorrow keeps its countdown.
    EXPECT_EQ(UIChallengeCell::StateOf(*december, c.number, c.day, Open::Rewarded, 0, c.now), c.current) << c.what;
    EXPECT_EQ(UIChallengeCellOld::StateOf(*december, c.number, c.day, Open::Rewarded, 0, c.now), c.first) << c.what;
  }
  // With N 2 the newest two begun days are free; the first calendar counts whole days since the day began.
  const DateTime tenth = At(2026, 12, 10, 12);
  // Noon less five hours is still the 10th, so day 9 has age 10 - 9 = 1, below 2, and is free.
  EXPECT_EQ(UIChallengeCell::StateOf(*december, 9, kFresh, Open::Rewarded, 2, tenth), State::Default);
  // Age 10 - 8 = 2 reaches N, so the day is paid.
  EXPECT_EQ(UIChallengeCell::StateOf(*december, 8, kFresh, Open::Rewarded, 2, tenth), State::LockedByRewarded);
  EXPECT_EQ(UIChallengeCellOld::StateOf(*december, 9, kFresh, Open::Rewarded, 2, tenth), State::Default);
  // Day 8 began on 8 December 05:00 and the shifted now is 10 December 07:00: two whole days and
  // two hours, so paid. Day 9 has one whole day and stays free.
  EXPECT_EQ(UIChallengeCellOld::StateOf(*december, 8, kFresh, Open::Rewarded, 2, tenth), State::LockedByRewarded);
}

TEST(CalendarDates, MonthsListedByBothCalendars) {
  // Ids rise with the dates, so the order of the ids shows the order of the months. Nothing lies
  // between January 2027 and February 2028, which gives StartIndex below a today without a month.
  const std::vector<std::shared_ptr<const DailyChallenge>> months = {
      Month(0, At(2026, 11, 1, 5), 30), Month(1, At(2026, 12, 1, 5), 31), Month(2, At(2027, 1, 1, 5), 31),
      Month(3, At(2028, 2, 1, 5), 29)};
  // Reduces a list to its ids, so that a failed comparison prints numbers instead of pointers.
  const auto ids = [](const std::vector<std::shared_ptr<const DailyChallenge>>& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& month : list) out.push_back(month->Id());
    return out;
  };
  const struct {
    const char* what;
    DateTime now;
    std::vector<int> begun;  // oldest first
  } cases[] = {
      {"31 Dec", At(2026, 12, 31, 23), {0, 1}},
      // Both calendars list by the shifted now: January has not begun before 05:00, and has from then on.
      {"1 Jan 04:00", At(2027, 1, 1, 4), {0, 1}},
      {"1 Jan 05:00", At(2027, 1, 1, 5), {0, 1, 2}},
      {"2 Jan", At(2027, 1, 2, 0), {0, 1, 2}},
      {"29 Feb 2028", At(2028, 2, 29, 12), {0, 1, 2, 3}},
      {"clock set back before every month", At(2026, 10, 20, 12), {}},
      {"after the last month the past months stay", At(2031, 6, 1, 12), {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ids(UIChallengeScreenOld::BegunMonths(months, c.now)), c.begun) << c.what;
    // The first calendar lists the oldest month first and the current one the newest first, so one
    // expected list serves both when reversed.
    const std::vector<int> newestFirst(c.begun.rbegin(), c.begun.rend());
    EXPECT_EQ(ids(UIChallengeScreen::BegunMonths(months, c.now)), newestFirst) << c.what;
  }
  // The first opening starts on the month of today, else the newest; a later one on the month last played.
  const auto available = UIChallengeScreenOld::BegunMonths(months, At(2027, 1, 10, 12));
  // Today's month, January 2027, is at index 2 of the three begun months. The result is a position
  // in the list, not a month id.
  EXPECT_EQ(UIChallengeScreenOld::StartIndex(available, false, 0, At(2027, 1, 10, 12)), 2);
  // March 2027 has no month in the list, so the newest one is taken.
  EXPECT_EQ(UIChallengeScreenOld::StartIndex(available, false, 0, At(2027, 3, 10, 12)), 2);
  // Once the calendar has been opened before, the month last played wins over today's: id 1 is
  // December, at index 1.
  EXPECT_EQ(UIChallengeScreenOld::StartIndex(available, true, 1, At(2027, 1, 10, 12)), 1);
  // No listed month has id 9, so the last played month is ignored and the choice falls back to
  // index 2.
  EXPECT_EQ(UIChallengeScreenOld::StartIndex(available, true, 9, At(2027, 1, 10, 12)), 2);
}

}  // namespace
