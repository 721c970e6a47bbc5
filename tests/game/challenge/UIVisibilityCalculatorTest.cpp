#include "challenge/UIVisibilityCalculator.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Quarnel::Pellion;
using engine::ui::Rect;
using engine::ui::RectTransform;

// A calculator on a box, with what it reported.
struct Watched {
  RectTransform* rect = nullptr;
  UIVisibilityCalculator* calculator = nullptr;
  std::vector<Rect> rects;
  std::vector<UIVisibilityState> states;

  void Attach(RectTransform& box) {
    rect = &box;
    calculator = box.GetNode().AddComponent<UIVisibilityCalculator>();
    calculator->OnIntersectionRectUpdated.Add([this](Rect r) { rects.push_back(r); });
    calculator->OnVisibilityChanged.Add([this](UIVisibilityState s) { states.push_back(s); });
  }
  bool Visible() const { return calculator->State() == UIVisibilityState::Visible; }
};

// A 400 x 400 viewport at the canvas centre, holding a content box that scrolls.
class VisibilityTest : public uitest::UiTest {
 protected:
  VisibilityTest()
      : viewportBox(Box("Viewport", Root(), {0, 0}, {400, 400})),
        contentBox(Box("Content", viewportBox.GetNode(), {0, 0}, {400, 400})) {
    viewport.Attach(viewportBox);
  }
  // Layout places a moved box, and the next frame's late pass calculates.
  void Settle() { Frame(2); }

  RectTransform& viewportBox;
  RectTransform& contentBox;
  Watched viewport;
};

void ExpectRect(const Rect& actual, Rect expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3);
  EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3);
  EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3);
}

TEST_F(VisibilityTest, ReportsTheOverlapInLocalSpaceAndOneLastRectWhenScrolledOut) {
  Watched cell;
  cell.Attach(Box("Cell", contentBox.GetNode(), {200, 0}, {200, 200}));
  Settle();
  EXPECT_TRUE(viewport.Visible());
  ASSERT_TRUE(cell.Visible());
  ASSERT_FALSE(cell.rects.empty());
  ExpectRect(cell.calculator->IntersectionLocalRect(), {{-100, -100}, {100, 200}});  // its left half

  contentBox.SetAnchoredPosition({0, 130});  // scrolled up: the top 30 units leave the viewport
  Settle();
  ExpectRect(cell.calculator->IntersectionLocalRect(), {{-100, -100}, {100, 170}});

  contentBox.SetAnchoredPosition({400, 0});  // wholly out to the right
  Settle();
  EXPECT_FALSE(cell.Visible());
  ExpectRect(cell.rects.back(), {{0, 0}, {0, 0}});  // zero size at its own centre
  const auto reported = cell.rects.size();
  contentBox.SetAnchoredPosition({500, 0});
  Settle();
  EXPECT_EQ(cell.rects.size(), reported);  // still outside: nothing more
  EXPECT_EQ(cell.states, (std::vector{UIVisibilityState::Visible, UIVisibilityState::Invisible}));
}

TEST_F(VisibilityTest, TouchingCountsAndAZeroSizeBoxNeverDoes) {
  Watched touching;
  Watched empty;
  touching.Attach(Box("Touching", contentBox.GetNode(), {300, 0}, {200, 200}));  // from x 200, the right edge
  empty.Attach(Box("Empty", contentBox.GetNode(), {0, 0}, {0, 0}));
  Settle();
  EXPECT_TRUE(touching.Visible());
  ExpectRect(touching.calculator->IntersectionLocalRect(), {{-100, -100}, {0, 200}});
  EXPECT_FALSE(empty.Visible());
  EXPECT_TRUE(empty.rects.empty());
}

TEST_F(VisibilityTest, ANestedBoxIsClippedByItsParentsVisiblePartNotItsWholeBox) {
  Watched grid;
  Watched inside;
  Watched outside;
  RectTransform& gridBox = Box("Grid", contentBox.GetNode(), {200, 0}, {400, 400});  // visible from x 0 to 200
  grid.Attach(gridBox);
  inside.Attach(Box("Inside", gridBox.GetNode(), {-150, 0}, {100, 100}));
  outside.Attach(Box("Outside", gridBox.GetNode(), {150, 0}, {100, 100}));  // in the grid, right of the viewport
  Settle();
  EXPECT_EQ(grid.calculator->ParentCalculator(), viewport.calculator);
  EXPECT_EQ(inside.calculator->ParentCalculator(), grid.calculator);
  EXPECT_TRUE(inside.Visible());
  ExpectRect(inside.calculator->IntersectionLocalRect(), {{-50, -50}, {100, 100}});
  EXPECT_FALSE(outside.Visible());

  // A sibling's move leaves the others uncalculated, also one level down.
  const auto insideReports = inside.rects.size();
  const auto gridReports = grid.rects.size();
  outside.rect->SetAnchoredPosition({-60, 0});
  Settle();
  EXPECT_TRUE(outside.Visible());
  EXPECT_EQ(inside.rects.size(), insideReports);
  EXPECT_EQ(grid.rects.size(), gridReports);

  Frame(5);  // nothing moves: nothing is calculated
  EXPECT_EQ(inside.rects.size(), insideReports);
  EXPECT_EQ(grid.rects.size(), gridReports);
}

TEST_F(VisibilityTest, ACellHiddenByAReceiverIsNotCalculatedAfterwards) {
  Watched first;
  Watched second;
  first.Attach(Box("First", contentBox.GetNode(), {-50, 0}, {100, 100}));
  second.Attach(Box("Second", contentBox.GetNode(), {50, 0}, {100, 100}));
  first.calculator->OnIntersectionRectUpdated.Add([&](Rect /*rect*/) { second.rect->GetNode().SetActive(false); });
  Settle();
  EXPECT_FALSE(first.rects.empty());
  EXPECT_TRUE(second.rects.empty());
  EXPECT_EQ(viewport.calculator->RegisteredCalculators(), (std::vector{first.calculator}));
}

TEST_F(VisibilityTest, AResizeIsCalculatedToo) {
  Watched cell;
  cell.Attach(Box("Cell", contentBox.GetNode(), {200, 0}, {200, 200}));
  Settle();
  cell.rect->SetSizeDelta({100, 200});  // now from x 150 to 250
  Settle();
  ExpectRect(cell.calculator->IntersectionLocalRect(), {{-50, -100}, {50, 200}});
}

TEST_F(VisibilityTest, TheTreeFollowsEnablingInAnyOrderAndReparenting) {
  // Children first, as a built tree wakes: the grid's calculator comes after its cell's.
  RectTransform& gridBox = Box("Grid", contentBox.GetNode(), {0, 0}, {400, 400});
  Watched cell;
  cell.Attach(Box("Cell", gridBox.GetNode(), {0, 0}, {100, 100}));
  EXPECT_EQ(cell.calculator->ParentCalculator(), viewport.calculator);
  Watched grid;
  grid.Attach(gridBox);
  EXPECT_EQ(cell.calculator->ParentCalculator(), grid.calculator);
  EXPECT_EQ(viewport.calculator->RegisteredCalculators(), (std::vector{grid.calculator}));

  grid.calculator->SetEnabled(false);  // its cell goes up to the viewport
  EXPECT_EQ(cell.calculator->ParentCalculator(), viewport.calculator);
  EXPECT_TRUE(grid.calculator->IsRoot());
  EXPECT_TRUE(grid.calculator->RegisteredCalculators().empty());
  grid.calculator->SetEnabled(true);
  EXPECT_EQ(cell.calculator->ParentCalculator(), grid.calculator);

  viewport.calculator->SetEnabled(false);  // the grid becomes a root and keeps its cell
  EXPECT_TRUE(grid.calculator->IsRoot());
  EXPECT_EQ(cell.calculator->ParentCalculator(), grid.calculator);
  viewport.calculator->SetEnabled(true);
  EXPECT_EQ(grid.calculator->ParentCalculator(), viewport.calculator);

  cell.rect->GetNode().SetParent(&Root());  // out of both
  Settle();
  EXPECT_TRUE(cell.calculator->IsRoot());
  EXPECT_TRUE(grid.calculator->RegisteredCalculators().empty());
  EXPECT_TRUE(cell.Visible());  // a root is wholly visible
}

}  // namespace
