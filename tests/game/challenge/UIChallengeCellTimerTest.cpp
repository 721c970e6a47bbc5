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
  engine::ui::Label* label = nullptr;
  UIChallengeCellTimer* timer = nullptr;
  int finished = 0;
};

TEST_F(CellTimerTest, ShowsHoursAndMinutesToTheSwitchHour) {
  timer->InitializeTimer(5, At(2026, 3, 3, 3, 30));
  EXPECT_EQ(label->Text(), "01:30");
  timer->InitializeTimer(5, At(2026, 3, 3, 6));  // restarted, past the hour: tomorrow's
  EXPECT_EQ(label->Text(), "23:00");
  Frame(3, 0.25);
  EXPECT_NEAR(timer->Timer(), 23 * 3600 - 0.75, 1e-3);
  EXPECT_EQ(finished, 0);
}

TEST_F(CellTimerTest, EndsOnceWhenTheTimeRunsOut) {
  timer->timerLabelFormat = "{0}:{1}:{2}";
  timer->InitializeTimer(5, At(2026, 12, 31, 4, 59, 59));
  EXPECT_EQ(label->Text(), "00:00:01");
  Frame(3, 0.3);  // 0.1 s left
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(timer->IsTimerAvailable());
  Frame(1, 0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->IsTimerAvailable());
  EXPECT_EQ(label->Text(), "00:00:00");
  Frame(5, 0.3);
  EXPECT_EQ(finished, 1);
}

}  // namespace
