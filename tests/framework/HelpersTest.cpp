/*
 * Tests the object pool against a running engine, the small device, text and list helpers, and the
 * reminders that the notifications manager schedules. A clock that moves only when a test writes
 * to it stands behind both the engine and the reminder dates, so frame times and calendar days are
 * repeatable. The pool tests watch the engine's object count to tell a reused instance from a new
 * one.
 */
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/Notifications.h"
#include "engine/scene/Template.h"
#include "modules/notifications/NotificationsManager.h"
#include "utils/helpers/Helpers.h"
#include "utils/pools/SimpleObjectsPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {
using namespace Quarnel::Foundation::Utils;
using namespace std::chrono;

struct Pooled final : engine::Component {};

class FixedClock final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return now; }
  double seconds = 0;
  engine::WallTime now;
};

class PoolTest : public testing::Test {
 protected:
  // The engine keeps a pointer to clock_, which is why clock_ is declared before engine_: it is
  // built earlier and destroyed later.
  PoolTest() : engine_(engine::Device{.clock = &clock_}) {}
  // Advances one sixtieth of a second and runs one engine step; the pool test uses it after
  // Destroy, before it looks at the instance again.
  void Frame() {
    clock_.seconds += 1.0 / 60;
    engine_.Step();
  }
  FixedClock clock_;
  engine::Engine engine_;
  engine::Template template_{"pooled", [](engine::Node& root) { root.AddComponent<Pooled>(); }};
  int made_ = 0;
};

TEST_F(PoolTest, InstancesAreMadeOnlyWhenNoneIsIdle) {
  SimpleObjectsPool<Pooled> pool{template_, 3};
  EXPECT_EQ(pool.Count(), 3U);
  // Declared after the pool, so the containers are destroyed before the pool they return their
  // instances to.
  std::vector<std::unique_ptr<PoolableObjectContainer<Pooled>>> out;
  out.reserve(4);
  for (int i = 0; i < 3; ++i) out.push_back(pool.GetObject());
  EXPECT_EQ(pool.Count(), 0U);
  // Taken with no idle instance left, so the next GetObject has to build one, and the object count
  // must rise by exactly one.
  const auto nodes = engine_.Stats().objects;
  out.push_back(pool.GetObject());
  EXPECT_EQ(engine_.Stats().objects, nodes + 1);
  EXPECT_TRUE(out.back()->Object()->GetNode().ActiveSelf());

  // Last returned, first handed out; a second dispose returns nothing more.
  Pooled* returned = out[1]->Object();
  // The second Dispose must not put the instance back again; otherwise two later callers could be
  // handed the same object.
  out[1]->Dispose();
  out[1]->Dispose();
  EXPECT_EQ(pool.Count(), 1U);
  EXPECT_FALSE(returned->GetNode().ActiveSelf());
  auto again = pool.GetObject();
  EXPECT_EQ(again->Object(), returned);

  // An instance destroyed meanwhile is not taken back.
  engine::Destroy(&out[0]->Object()->GetNode());
  Frame();
  // The count was 0 after the reuse above and stays 0: the container's instance no longer exists,
  // so nothing may become idle.
  out[0]->Dispose();
  EXPECT_EQ(pool.Count(), 0U);
}

// Both are refused on construction, so a bad template or container does not surface later, at the
// first use.
TEST(PoolErrorsTest, RefusesAnInvalidTemplateAndContainer) {
  EXPECT_THROW(SimpleObjectsPool<Pooled>{engine::Template{}}, engine::InvalidOperationError);
  EXPECT_THROW((PoolableObjectContainer<Pooled>{nullptr, nullptr}), engine::InvalidOperationError);
}

TEST(HelpersTest, ScreenShapeDensityAndText) {
  // 1080 to 1920 is 0.5625, exactly 9 to 16; 1536 to 2048 is 0.75, the squarer shape that counts
  // as a tablet.
  const DeviceInfo phone{1080, 1920};
  const DeviceInfo tablet{1536, 2048};
  EXPECT_FALSE(phone.IsTablet());
  EXPECT_TRUE(phone.Is9by16());
  EXPECT_TRUE(tablet.IsTablet());
  EXPECT_FALSE(tablet.Is9by16());
  // With a reported density of 0 the result is 2, so 200 pixels per inch is assumed instead of
  // dividing by zero. With 100 given, 400 pixels make 4 inches.
  EXPECT_EQ(DeviceInputInfo::PixelsToInches(400, 0), 2);
  EXPECT_EQ(DeviceInputInfo::PixelsToInches(400, 100), 4);
  for (const std::string text : {"", "plain", "звёзды ⭐ 星"}) {
    EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64(ObfuscationUtils::ObfuscateBase64(text)), text);
  }
  // A round trip would still pass if both directions changed together; this fixed result holds the
  // encoded form itself in place.
  EXPECT_EQ(ObfuscationUtils::ObfuscateBase64("A"), "QQA=");
}

// A fair shuffle swaps two elements in about 1000 of 2000 tries. The standard deviation is about
// 22, so the margin of 100 is wide, and the fixed seed makes the run repeatable.
TEST(HelpersTest, ShuffleSwapsTwoElementsHalfTheTime) {
  GlobalRandom::Seed(7);
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> list{1, 2};
    ListExtensions::Shuffle(list);
    swapped += list[0] == 2 ? 1 : 0;
  }
  EXPECT_NEAR(swapped, 1000, 100);
  std::vector<int> list{1, 2, 3, 4};
  // Returns how many elements were removed, here the 2 and the 4; the rest keep their order.
  EXPECT_EQ(ListExtensions::RemoveAll(list, [](int v) { return v % 2 == 0; }), 2);
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
  // An empty list gives the element type's default value instead of failing.
  EXPECT_EQ(ListExtensions::Last(std::vector<int>{}), 0);
}

class RecordingNotifications final : public engine::Notifications {
 public:
  void RegisterChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const engine::Notification& notification) override { pending.push_back(notification); }
  void CancelAllDisplayed() override { ++displayedCancels; }
  // Really empties the list, so a manager that cancels before scheduling leaves only its own
  // reminders behind.
  void CancelAllScheduled() override { pending.clear(); }
  std::vector<engine::NotificationChannel> channels;
  std::vector<engine::Notification> pending;
  int displayedCancels = 0;
};

// The start is one minute before midnight, and the reminders fall at 10:00 on the first, second
// and fifth calendar day after it: the 29th, the 30th and, across the year's end, 2 January. Days
// are counted by date, not in spans of 24 hours, so the first comes after about ten hours.
TEST(NotificationsTest, ThreeRemindersCountFromTheLastStart) {
  RecordingNotifications notifications;
  FixedClock clock;
  // Monday 2026-12-28 at 23:59 local time, an hour ahead of UTC.
  clock.now = engine::WallTime::FromLocal(local_days{year{2026} / 12 / 28} + hours(23) + minutes(59), hours(1));
  const Quarnel::Modules::NotificationsManager first{notifications, clock};
  const Quarnel::Modules::NotificationsManager second{notifications, clock};
  // Two managers were created, yet there are 3 reminders and not 6: the second start replaces
  // those of the first.
  ASSERT_EQ(notifications.pending.size(), 3U);
  const std::vector<local_seconds> expected = {local_days{year{2026} / 12 / 29} + hours(10),
                                               local_days{year{2026} / 12 / 30} + hours(10),
                                               local_days{year{2027} / 1 / 2} + hours(10)};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(notifications.pending[i].fireAt, expected[i]);
    EXPECT_EQ(notifications.pending[i].channelId, "main_channel");
    EXPECT_EQ(notifications.pending[i].text, "New daily art is waiting for you! \u2B50");
  }
  EXPECT_EQ(notifications.displayedCancels, 2);
  EXPECT_EQ(notifications.channels.back(),
            (engine::NotificationChannel{"main_channel", "Main", "Main notification channel", 3}));
}

}  // namespace
