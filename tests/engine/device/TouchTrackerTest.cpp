/*
 * Checks that touch events gathered between frames keep their order and that every press gets an
 * end, even when its release is lost.
 */
#include "engine/device/TouchTracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TouchTracker, ATapWithinOneFrameAndALostReleaseStillEndTheirTouches) {
  TouchTracker tracker;
  tracker.Down(1, {5, 5});
  tracker.Up(1, {5, 5});
  auto touches = tracker.Frame();
  ASSERT_EQ(touches.size(), 2U);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
  EXPECT_FALSE(tracker.AnyDown());

  tracker.Down(2, {0, 0});
  tracker.Frame();
  // Pressing an id that is still down first ends the old touch, so this frame reports Ended and
  // then Began for id 2.
  tracker.Down(2, {9, 9});  // the release of the first press never arrived
  touches = tracker.Frame();
  ASSERT_EQ(touches.size(), 2U);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  tracker.Cancel(2);
  EXPECT_EQ(tracker.Frame().at(0).phase, TouchPhase::Cancelled);
  // With no press before it, the move is ignored and yields no touch.
  tracker.Move(3, {1, 1});  // a finger never put down
  EXPECT_TRUE(tracker.Frame().empty());
}

}  // namespace
}  // namespace engine
