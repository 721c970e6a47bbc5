/*
 * Converts between ticks and calendar dates, tells the current time, and writes and reads the ISO
 * text used in saves. Calendar work goes through day numbers: whole days of ticks, less
 * kEpochDays, count from 1970, and CivilFromDays splits such a count into a date while
 * DaysFromCivil joins it again. The time of day is the remainder of the same division.
 */
#include "save/DateTime.h"

#include <fmt/format.h>
#include "engine/Engine.h"
#include "engine/device/Clock.h"

#include <algorithm>
#include <chrono>

namespace Quarnel::Pellion {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

// While this is null, UtcNow goes on to the device clock and then to the system clock.
UtcClock clock = nullptr;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Taking off 399 makes negative years round down: -1 gives
  // era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The fraction yields the days before a month counted from March: 31 for April (1), 61 for May
  // (2).
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4, yoe 369 and doy 306, so doe is 135080 and 584388 + 135080 -
  // 719468 gives 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years. Day 0 gives era 4, doe 135080,
// yoe 369, doy 306 and mp 10, hence 1970-01-01.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The last term matters on the final day of an
  // era: doe 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Reads exactly count digits. On false, value may hold 0 or the digits read so far, so callers
// must not use it.
bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 2000 is a leap year and 1900 is not. The month must be 1 to 12, since it indexes the table.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, year, month, day);
  return year;
}

int DateTime::Month() const {
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, year, month, day);
  return month;
}

int DateTime::Day() const {
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, year, month, day);
  return day;
}

DateTime DateTime::AddMonths(int months) const {
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, year, month, day);
  // Months are counted from year 0 so that a carry crosses years. 2024-01-31 plus one month gives
  // 24289, which is year 2024 and month 2, and the day is clamped to 29.
  const int total = year * 12 + (month - 1) + months;
  const int newYear = total / 12;
  const int newMonth = total % 12 + 1;
  const int newDay = std::min(day, DaysInMonth(newYear, newMonth));
  const std::int64_t days = DaysFromCivil(newYear, static_cast<unsigned>(newMonth), static_cast<unsigned>(newDay));
  return {(days + kEpochDays) * kTicksPerDay + ticks_ % kTicksPerDay, kind_, offsetMinutes_};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind,
                             std::int64_t fractionTicks, int offsetMinutes) {
  // No ranges are checked here; ParseIso checks them before it calls.
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  const std::int64_t ticks = days * kTicksPerDay +
                             (std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second) * kTicksPerSecond +
                             fractionTicks;
  return {ticks, kind, offsetMinutes};
}

namespace {

// Null when no engine is running or its device has no clock; callers then fall back.
const engine::Clock* DeviceClock() {
  auto* running = engine::Engine::TryCurrent();
  return running ? running->GetDevice().clock : nullptr;
}

std::int64_t TicksOf(std::chrono::sys_seconds seconds) {
  return (seconds.time_since_epoch().count() + kEpochDays * 86400) * DateTime::kTicksPerSecond;
}

}  // namespace

DateTime DateTime::LocalNow() {
  if (const auto* device = DeviceClock()) {
    const auto now = device->Now();
    // The offset, in seconds, is added into the ticks and not kept: at two hours east the result
    // reads two hours ahead of universal time.
    return {TicksOf(now.utc) + now.utcOffset.count() * kTicksPerSecond, Kind::Unspecified};
  }
  // A clock set by SetClock is reached only here, when there is no device clock.
  return {UtcNow().Ticks(), Kind::Unspecified};
}

DateTime DateTime::UtcNow() {
  if (clock) return clock();
  if (const auto* device = DeviceClock()) return {TicksOf(device->Now().utc), Kind::Utc};
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // One unit of this duration is one tick, so only the epoch has to be shifted.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  return {ticks.count() + kEpochDays * kTicksPerDay, Kind::Utc};
}

void SetClock(UtcClock replacement) { clock = replacement; }

std::string DateTime::ToIso() const {
  int year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(ticks_ / kTicksPerDay - kEpochDays, year, month, day);
  const std::int64_t inDay = ticks_ % kTicksPerDay;
  const std::int64_t seconds = inDay / kTicksPerSecond;
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, seconds / 3600,
                                 seconds / 60 % 60, seconds % 60);
  if (const std::int64_t fraction = inDay % kTicksPerSecond; fraction != 0) {
    // Padding keeps the leading zeros: 500 ticks become 0000500 and then .00005. The fraction is
    // not zero, so the trimming stops at a digit.
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += '.' + digits;
  }
  if (kind_ == Kind::Utc) {
    text += 'Z';
  } else if (kind_ == Kind::Local) {
    // The sign is written apart, so -90 gives -01:30; dividing the negative number would put a
    // second minus in the minutes.
    const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    text += fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', offset / 60, offset % 60);
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The length is tested before any separator is indexed, so short text is refused without reading
  // past its end.
  if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
      !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::int64_t scale = kTicksPerSecond / 10;
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // For ".25" this adds 2,000,000 and 500,000 ticks. After seven digits the scale is 0, so
      // further digits are consumed but add nothing.
      fraction += (text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == first) return std::nullopt;
  }
  Kind kind = Kind::Unspecified;
  int offset = 0;
  if (at < text.size() && text[at] == 'Z') {
    kind = Kind::Utc;
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int hours = 0;
    int minutes = 0;
    // Offsets up to 14:59 pass; "-05:30" becomes -330 minutes.
    if (!Digits(text, at + 1, 2, hours) || at + 3 >= text.size() || text[at + 3] != ':' ||
        !Digits(text, at + 4, 2, minutes) || hours > 14 || minutes > 59) {
      return std::nullopt;
    }
    offset = (hours * 60 + minutes) * (text[at] == '-' ? -1 : 1);
    kind = Kind::Local;
    at += 6;
  }
  // Anything left after the kind makes the whole text invalid.
  if (at != text.size()) return std::nullopt;
  return FromParts(year, month, day, hour, minute, second, kind, fraction, offset);
}

}  // namespace Quarnel::Pellion
