#include "save/DateTime.h"

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarnel::Pellion;

struct WallClock final : enginetest::FakeClock {
  engine::WallTime now;
  engine::WallTime Now() const override { return now; }
};

TEST(DateTimeClock, TheRunningDevicesClockDecidesNow) {
  WallClock clock;
  // 2026-12-26T12:00:00Z, on a device two hours east of it.
  clock.now.utc = std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{12};
  clock.now.utcOffset = std::chrono::hours{2};
  {
    engine::Engine run(engine::Device{.clock = &clock});
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2026-12-26T12:00:00Z");
    EXPECT_EQ(DateTime::LocalNow().ToIso(), "2026-12-26T14:00:00");
  }
  EXPECT_GT(DateTime::UtcNow().Year(), 2000);  // no run: the system clock
}

}  // namespace
