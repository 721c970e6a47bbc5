#pragma once
// Time as the device tells it: a monotonic clock for frame and delay timing, and the local wall clock
// (with its offset from UTC) for calendars and reminders.
#include <chrono>

namespace engine {

// A moment on the wall clock: the UTC instant and the local offset in force at that instant.
struct WallTime {
  std::chrono::sys_seconds utc{};
  std::chrono::seconds utcOffset{0};

  // The same moment as the local calendar shows it.
  std::chrono::local_seconds Local() const { return std::chrono::local_seconds{utc.time_since_epoch() + utcOffset}; }
  static WallTime FromLocal(std::chrono::local_seconds local, std::chrono::seconds offset) {
    return {std::chrono::sys_seconds{local.time_since_epoch() - offset}, offset};
  }
  bool operator==(const WallTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; never goes back.
  virtual double Seconds() const = 0;
  virtual WallTime Now() const = 0;
};

}  // namespace engine
