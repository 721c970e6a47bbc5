#pragma once
// One calendar month of daily puzzles. Every date here is the device's local wall clock; a challenge day
// changes at the hour of the month's begin date.
#include "data/LevelPreset.h"
#include "save/DateTime.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class DailyChallenge {
 public:
  std::int32_t Id() const { return id; }
  // Day d plays Levels()[d - 1]; an entry may be null.
  const std::vector<std::shared_ptr<const LevelPreset>>& Levels() const { return levels; }
  int LevelsCount() const { return static_cast<int>(levels.size()); }
  DateTime BeginDate() const { return {beginDate, DateTime::Kind::Unspecified}; }
  DateTime EndDate() const { return BeginDate().AddMonths(1); }
  const std::string& MonthIcon() const { return monthIcon; }
  const std::array<std::string, 3>& Cups() const { return cups; }

  // First position of a set level with this id; 0 when none.
  int GetDayIndex(const std::string& levelId) const;
  bool IsContainsId(const std::string& levelId) const;
  // The id of levels[index] when it exists and is set, else day 1's.
  std::string GetIdByIndex(int index) const;
  // Days begun by `localNow`: ceiling of the days since BeginDate, capped at LevelsCount.
  int GetAvailableLevelsCount(const DateTime& localNow) const;

  // The calendar rules.
  int SwitchHour() const { return BeginDate().Hour(); }
  DateTime ShiftedNow(const DateTime& localNow) const { return localNow.AddHours(-SwitchHour()); }
  bool IsCurrentMonth(const DateTime& localNow) const;
  bool IsPastMonth(const DateTime& localNow) const;
  // Day `day` (1-based) begins here and lasts 24 hours.
  DateTime DayStart(int day) const { return BeginDate().AddDays(day - 1); }

  std::int32_t id = 0;
  std::vector<std::shared_ptr<const LevelPreset>> levels;
  std::int64_t beginDate = 0;  // ticks of the local wall clock
  std::string monthIcon;
  std::array<std::string, 3> cups;
};

}  // namespace Quarnel::Pellion
