/*
 * Pins down the plane geometry behind line drawing with small hand-checkable coordinates. Segments
 * that touch at an end count as crossing, while parallel and collinear ones do not, even when they
 * overlap.
 */
#include "gameplay/model/LinesMathHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quarnel::Pellion {
namespace {

TEST(LinesMathHelper, SegmentCrossingTable) {
  struct Case {
    const char* name;
    glm::vec2 p1, p2, p3, p4;
    bool crosses;
  };
  const std::vector<Case> cases = {
      {"an X", {0, 0}, {1, 1}, {0, 1}, {1, 0}, true},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
      {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
      {"ends on the other", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true},
      {"passes through the other's end", {1, -1}, {1, 1}, {1, 0}, {3, 0}, true},
      {"would cross beyond its end", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
      // Single precision finds a crossing of these two disjoint collinear segments; their bounding boxes
      // are disjoint, so they do not cross.
      {"disjoint collinear", {-0.1F, 0.2F}, {-0.3F, 0.0F}, {0.1F, 0.4F}, {0.3F, 0.6F}, false},
  };
  for (const auto& c : cases) {
    // Starts at a value no case produces, so the (0, 0) check below proves that a false result
    // also overwrites the point.
    glm::vec2 point{9, 9};
    EXPECT_EQ(LinesMathHelper::AreSegmentsIntersecting(c.p1, c.p2, c.p3, c.p4, point), c.crosses) << c.name;
    if (!c.crosses) EXPECT_EQ(point, glm::vec2(0, 0)) << c.name;
  }
  glm::vec2 point;
  ASSERT_TRUE(LinesMathHelper::AreSegmentsIntersecting({0, 0}, {1, 1}, {0, 1}, {1, 0}, point));
  EXPECT_EQ(point, glm::vec2(0.5F, 0.5F));
}

TEST(LinesMathHelper, LinesIgnoreTheRangesAndClampOntoTheFirstSegment) {
  glm::vec2 point;
  // The lines y = 0 and x = 2 meet at (2, 0), beyond the first segment's end at x = 1, so the
  // reported point is pulled back to (1, 0).
  ASSERT_TRUE(LinesMathHelper::AreLinesIntersecting({0, 0}, {1, 0}, {2, -1}, {2, 1}, point));
  EXPECT_EQ(point, glm::vec2(1, 0));
  EXPECT_FALSE(LinesMathHelper::AreLinesIntersecting({0, 0}, {1, 0}, {0, 1}, {1, 1}, point));

  EXPECT_EQ(LinesMathHelper::CounterClockwiseComparison({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(LinesMathHelper::CounterClockwiseComparison({0, 0}, {0, 1}, {1, 0}), -1);
  EXPECT_EQ(LinesMathHelper::CounterClockwiseComparison({0, 0}, {1, 1}, {2, 2}), 0);
}

}  // namespace
}  // namespace Quarnel::Pellion
