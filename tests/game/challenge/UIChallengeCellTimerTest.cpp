#include "challenge/UIChallengeCellTimer.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarnel::Pellion;

DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Unspecified);
}

class CellTimerTest : public uitest::UiTest {
 protected:
  CellTimerTest() {
    auto& box = Box("Timer", Root(), {0, 0}, {200, 80});
    label = box.GetNode().AddComponent<engine::ui::Label>();
    timer = box.GetNode().AddComponent<UIChallengeCellTimer>();
    timer->timerLabel = label;
    timer->OnTimerFinished.Add([this] { ++finished; });
    Frame();  // started
  }
  // The device's wall clock, from which the countdown reads the time left.
  void SetNow(const DateTime& local) {
    const auto seconds = (local.Ticks() - At(1970, 1, 1, 0).Ticks()) / DateTime::kTicksPerSecond;
    clock_.SetNow({std::chrono::sys_seconds{std::chrono::seconds(seconds)}, std::chrono::seconds(0)});
  }
  void Start(int hour, const DateTime& local) {
    SetNow(local);
    timer->InitializeTimer(hour);
  }
  engine::ui::Label* label = nullptr;
  UIChallengeCellTimer* timer = nullptr;
  int finished = 0;
};

TEST_F(CellTimerTest, ShowsHoursAndMinutesToTheSwitchHour) {
  Start(5, At(2026, 3, 3, 3, 30));
  EXPECT_EQ(label->Text(), "01:30");
  Start(5, At(2026, 3, 3, 6));  // restarted, past the hour: tomorrow's
  EXPECT_EQ(label->Text(), "23:00");
  Frame(3, 0.25);
  EXPECT_NEAR(timer->Timer(), 23 * 3600, 1e-3);  // the wall clock shows whole seconds
  Frame(2, 0.25);
  EXPECT_NEAR(timer->Timer(), 23 * 3600 - 1, 1e-3);
  EXPECT_EQ(finished, 0);
}

TEST_F(CellTimerTest, EndsOnceWhenTheTimeRunsOut) {
  timer->timerLabelFormat = "{0}:{1}:{2}";
  Start(5, At(2026, 12, 31, 4, 59, 58));
  EXPECT_EQ(label->Text(), "00:00:02");
  Frame(3, 0.3);  // 0.9 s on: the clock still shows 4:59:58
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(timer->IsTimerAvailable());
  Frame(4, 0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->IsTimerAvailable());
  EXPECT_EQ(label->Text(), "00:00:00");
  Frame(5, 0.3);
  EXPECT_EQ(finished, 1);
}

// The time left is the clock's, however it passed: frames longer than the engine lets timed effects see
// (a stopped process, the background), time while the countdown is off the screen, and the clock moved.
TEST_F(CellTimerTest, ReadsTheTimeLeftFromTheClockHoweverItPassed) {
  Start(0, At(2026, 10, 31, 23, 50));
  EXPECT_EQ(label->Text(), "00:10");
  Frame(1, 150);  // one frame after 150 s without any
  EXPECT_EQ(label->Text(), "00:07");
  timer->GetNode().SetActive(false);  // another tab
  Frame(10, 60);
  EXPECT_EQ(finished, 0);
  timer->GetNode().SetActive(true);
  EXPECT_EQ(label->Text(), "00:00");  // read when shown, before its first frame
  Frame();
  EXPECT_EQ(finished, 1);

  Start(0, At(2026, 10, 31, 20));
  EXPECT_EQ(label->Text(), "04:00");
  SetNow(At(2026, 11, 1, 1));  // a time-zone change
  Frame();
  EXPECT_EQ(finished, 2);
}

}  // namespace
