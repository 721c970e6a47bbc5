/*
 * Gives seconds since the first call to Seconds in the process, and wall time as whole UTC seconds
 * with the local offset at that moment, such as 7200 for UTC+2.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

double SystemClock::Seconds() const {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

engine::WallTime SystemClock::Now() const {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return {now, std::chrono::seconds(local.tm_gmtoff)};
}

}  // namespace platform
