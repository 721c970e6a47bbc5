#pragma once
// The daily-challenge rules that the calendar screens and the level-complete screen share, as functions of
// their inputs. Every date is the device's local wall clock; the callers read it and pass it in.
#include "data/DailyChallenge.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "save/ChallengeSaveData.h"
#include "save/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Foundation {
class IRemoteConfig;
}

namespace Quarnel::Pellion {

using Foundation::DailyLevelsOpenType;

namespace ChallengeRules {

// The star for finishing the level of day `dayIndex` (0-based) at `localNow`: Gem strictly inside the
// day's own 24 hours, Golden at any other moment (later, or earlier when the clock was set back).
UIChallengeCellStarType StarTypeAt(const DailyChallenge& month, int dayIndex, const DateTime& localNow);

// The month's non-empty levels that have a star of any kind, and those that have a Gem.
int StarsCount(const DailyChallenge& month, const ChallengeSaveData& save);
int GemsCount(const DailyChallenge& month, const ChallengeSaveData& save);
// One bonus star on the calendar in the month the calendar was first opened, once the challenge tutorial
// level is complete.
int BonusStars(const DailyChallenge& month, const ChallengeSaveData& save, bool tutorialComplete);

// The cup the analytics report when a month reaches `starsCount` of `levelsCount` stars: thirds of the
// month ("bronze", "silver", "gold"), or none.
std::optional<std::string> CupTypeFor(int starsCount, int levelsCount);

// The remote keys of the paid days, read at every evaluation; absent keys read Free and 0.
DailyLevelsOpenType OpenType(Foundation::IRemoteConfig& remote);
int DaysCountToMakePaid(Foundation::IRemoteConfig& remote);
// The remote count of completed levels that unlocks the calendar; absent reads 0.
int CompletedLevelsToUnlock(Foundation::IRemoteConfig& remote);

// What a day's level has been through, as the paid rules need it.
struct DayProgress {
  bool hasLevel = true;
  bool complete = false;
  bool inProgress = false;
  bool unlocked = false;
};

// The current calendar: day `day` (1-based) of `month` at `localNow`, with `daysToPaid` N.
bool IsPaidDay(const DailyChallenge& month, int day, const DayProgress& progress, DailyLevelsOpenType openType,
               int daysToPaid, const DateTime& localNow);
// The first calendar, for a day whose state came out Default: paid once N whole days have passed since the
// day's start, measured to the shifted now.
bool IsPaidDayOfFirstCalendar(const DailyChallenge& month, int day, bool unlocked, DailyLevelsOpenType openType,
                              int daysToPaid, const DateTime& localNow);

bool IsCalendarUnlocked(int completedLevelsCount, int completedLevelsToUnlock);

// Whether both calendars list `month` at `localNow`: its year and month are not later than the shifted
// now's, so that a month is listed from the switch hour of its first day.
bool IsMonthBegun(const DailyChallenge& month, const DateTime& localNow);
// The calendar day of each month at `localNow` (the shifted now's date, in days): when any of them
// changes, the calendars list their months again.
std::vector<std::int64_t> CalendarDays(const std::vector<std::shared_ptr<const DailyChallenge>>& months,
                                       const DateTime& localNow);

// The next moment after `localNow` at which the clock shows hour:00:00, and the seconds until then.
DateTime NextTimeAtHour(const DateTime& localNow, int hour);
double SecondsUntilHour(const DateTime& localNow, int hour);
// `timer` seconds as the countdown shows them: rounded to whole seconds (halves to even), then the format
// filled with two-digit hours, minutes and seconds ({0}, {1}, {2}).
std::string FormatCountdown(const std::string& format, double timer);

}  // namespace ChallengeRules

}  // namespace Quarnel::Pellion
