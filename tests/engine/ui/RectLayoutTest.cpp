/*
 * Checks how anchors, pivot, position and size resolve to a rectangle, and how the setters work
 * back from a wanted edge or size. It also covers the canvas scale taken from screen height and
 * the anchors that keep a panel inside the safe area. All of it is plain arithmetic on values with
 * y pointing up, so no canvas or frame is needed.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SafeArea.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct AnchorCase {
  const char* name;
  RectLayout layout;
  Rect local;         // expected, relative to the pivot
  glm::vec2 pivotAt;  // expected pivot in the parent
};

// The parent is 1000 x 2000 with its pivot at its centre, so its rectangle starts at (-500, -1000).
TEST(RectLayout, ResolvesAnchorsPivotAndOffsets) {
  // In the stretched case the size is the parent's plus the delta: 1000 - 40 = 960 by 2000 - 60 =
  // 1940. In the top-left case the anchor is at (-500, 1000), and adding (20, -30) puts the pivot
  // at (-480, 970).
  const Rect parent{{-500, -1000}, {1000, 2000}};
  const AnchorCase cases[] = {
      {"centred fixed size",
       {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100}},
       {{-100, -50}, {200, 100}},
       {0, 0}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -60}},
       {{-480, -970}, {960, 1940}},
       {0, 0}},
      {"top-left corner, pivot top-left",
       {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}},
       {{0, -50}, {100, 50}},
       {-480, 970}},
      {"bottom strip", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 10}, {0, 200}}, {{-500, 0}, {1000, 200}}, {0, -990}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResolvedRect r = Resolve(parent, c.layout);
    EXPECT_EQ(r.local, c.local);
    EXPECT_EQ(r.pivotInParent, c.pivotAt);
  }
}

TEST(RectLayout, OffsetsAndSizesKeepTheOtherValues) {
  // The pivot is off centre horizontally, so an offset setter that ignored it would disturb the
  // opposite edge.
  RectLayout layout{{0, 0}, {1, 1}, {0.25F, 0.5F}, {0, 0}, {0, 0}};
  layout.SetOffsetMin({10, 20});
  layout.SetOffsetMax({-30, -40});
  EXPECT_EQ(layout.OffsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(layout.OffsetMax(), glm::vec2(-30, -40));
  Rect r = Resolve({{0, 0}, {100, 100}}, layout).local;
  // Insets of 10 and 30 leave 60 of the width, and 20 and 40 leave 40 of the height.
  EXPECT_EQ(r.size, glm::vec2(60, 40));

  // The anchors stretch with the parent, so its size is needed to turn a wanted height of 70 into
  // a difference from 100.
  SetSizeWithCurrentAnchors(layout, Axis::Vertical, 70, {100, 100});
  EXPECT_EQ(Resolve({{0, 0}, {100, 100}}, layout).local.size.y, 70);

  RectLayout child;
  child.pivot = {0.5F, 0.5F};
  SetInsetFromTopLeft(child, Axis::Horizontal, 10, 40);
  SetInsetFromTopLeft(child, Axis::Vertical, 5, 20);
  ResolvedRect placed = Resolve({{0, 0}, {200, 100}}, child);
  // The pivot's place plus the local minimum gives the lower left corner in the parent. An inset
  // from the top must be turned round: 100 - 5 - 20 = 75.
  EXPECT_EQ(placed.pivotInParent + placed.local.min, glm::vec2(10, 100 - 5 - 20));
}

TEST(CanvasScaler, MatchesHeight) {
  CanvasScale tall = ScaleByHeight({1080, 2160});
  EXPECT_FLOAT_EQ(tall.pixelsPerUnit, 1);
  CanvasScale half = ScaleByHeight({540, 1080});
  EXPECT_FLOAT_EQ(half.pixelsPerUnit, 0.5F);
  EXPECT_EQ(half.canvasSize, glm::vec2(1080, 2160));
  // The scale is 2048 / 2160, about 0.948, and 1536 divided by it gives 1620 units of width.
  CanvasScale wide = ScaleByHeight({1536, 2048});  // a tablet: the same height, more width
  EXPECT_FLOAT_EQ(wide.canvasSize.y, 2160);
  EXPECT_NEAR(wide.canvasSize.x, 1620, 0.01);
}

TEST(SafeArea, AnchorsFollowTheUncoveredPart) {
  // The uncovered part runs from 100 to 1900 of 2000, which is 0.05 to 0.95.
  EXPECT_EQ(SafeAreaAnchors({1000, 2000}, {{0, 100}, {1000, 1800}}), (AnchorPair{{0, 0.05F}, {1, 0.95F}}));
  // Nonsense from a device clamps to the screen instead of turning a panel inside out.
  EXPECT_EQ(SafeAreaAnchors({1000, 2000}, {{-10, 0}, {2000, 3000}}), (AnchorPair{{0, 0}, {1, 1}}));
  // An empty screen has nothing to divide by, so the default anchors come back.
  EXPECT_EQ(SafeAreaAnchors({0, 0}, {{0, 0}, {10, 10}}), AnchorPair{});
}

}  // namespace
}  // namespace engine::ui
