#pragma once
// A point in time as the saves store it: 100-nanosecond ticks from 0001-01-01T00:00:00 on the wall clock
// of its kind. A universal time is written with "Z", a local one with its offset ("+01:00"), and one of
// unspecified kind with neither.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Quarnel::Pellion {

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, Kind kind, int offsetMinutes = 0)
      : ticks_(ticks), kind_(kind), offsetMinutes_(kind == Kind::Local ? offsetMinutes : 0) {}

  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind,
                            std::int64_t fractionTicks = 0, int offsetMinutes = 0);
  // The smallest value, 0001-01-01T00:00:00 of unspecified kind.
  static constexpr DateTime MinValue() { return {}; }
  // The largest value, 9999-12-31T23:59:59.9999999 of unspecified kind.
  static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999, Kind::Unspecified}; }
  static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  // The universal time now: from the clock set by SetClock, else the running engine's device clock, else
  // the system clock.
  static DateTime UtcNow();
  // The device's local wall clock now, of unspecified kind, as the challenge calendar reads it: the
  // engine's device clock with its offset, else the system clock in universal time.
  static DateTime LocalNow();

  std::int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }
  // Minutes east of universal time; 0 unless the kind is Local.
  int OffsetMinutes() const { return offsetMinutes_; }
  // Ticks of the same instant in universal time (an unspecified time is taken as universal).
  std::int64_t UtcTicks() const { return ticks_ - std::int64_t{offsetMinutes_} * 60 * kTicksPerSecond; }

  // The calendar parts on this value's own wall clock.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
  // The same kind, moved on the wall clock; AddMonths keeps the day, clamped to the month's length.
  DateTime AddTicks(std::int64_t ticks) const { return {ticks_ + ticks, kind_, offsetMinutes_}; }
  DateTime AddHours(std::int64_t hours) const { return AddTicks(hours * kTicksPerHour); }
  DateTime AddDays(std::int64_t days) const { return AddTicks(days * kTicksPerDay); }
  DateTime AddMonths(int months) const;
  static int DaysInMonth(int year, int month);

  // yyyy-MM-ddTHH:mm:ss, then up to seven digits of fraction without trailing zeros, then the kind.
  std::string ToIso() const;
  // Accepts what ToIso writes (a fraction of any length, read to 100 ns); nullopt for anything else.
  static std::optional<DateTime> ParseIso(const std::string& text);

  bool operator==(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
  int offsetMinutes_ = 0;
};

// Replaces the clock behind DateTime::UtcNow (tests and the driver); nullptr restores the system clock.
using UtcClock = DateTime (*)();
void SetClock(UtcClock clock);

}  // namespace Quarnel::Pellion
