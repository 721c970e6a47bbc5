/*
 * Checks the arithmetic of linear and grid groups on plain values, with no nodes or frames. A
 * group first measures an axis from its items' minimum, preferred and flexible sizes, then
 * arranges them, writing an inset from the top left and a placed size into each item. Tables of
 * cases hold the expected numbers, which follow from padding, spacing and cell sizes.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::ui {
namespace {

// Each vec2 holds one kind of size for both axes and is split up here: sizes[0] is horizontal,
// sizes[1] vertical. The last argument is the item's own size, which counts when the group does
// not control its children.
LayoutItem Item(glm::vec2 min, glm::vec2 preferred, glm::vec2 flexible, glm::vec2 size = {10, 10}) {
  LayoutItem item;
  item.sizes[0] = {min.x, preferred.x, flexible.x};
  item.sizes[1] = {min.y, preferred.y, flexible.y};
  item.size = size;
  return item;
}

// Arrange needs the group's own measured sizes for the same axis, so each axis is measured just
// before it is arranged.
void Lay(const LinearLayout& group, glm::vec2 size, std::vector<LayoutItem>& items) {
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    AxisSizes own = group.Measure(axis, items);
    group.Arrange(axis, size[static_cast<int>(axis)], own, items);
  }
}

struct LinearCase {
  const char* name;
  LinearLayout group;
  glm::vec2 size;
  std::vector<glm::vec2> insets;
  std::vector<glm::vec2> placed;
};

TEST(LinearLayout, PlacesChildren) {
  // Two children: preferred 100 x 40 and 50 x 60 (minimum half that), the second flexible.
  LinearLayout row;
  // Padding is left, right, top, bottom. In the 300 wide row, 300 - 20 - 20 leaves 260 for
  // children preferring 150. The spare 110 goes to the flexible one: 50 + 110 = 160, at 10 + 100 +
  // 20 = 130.
  row.padding = {10, 10, 5, 5};
  row.spacing = 20;
  row.expandWidth = row.expandHeight = false;
  LinearLayout column = row;
  column.vertical = true;
  // The minimum is 50 + 25 + 20 spacing + 20 padding = 115, exactly the width this case gets.
  LinearLayout squeezed = row;  // no wider than the minimum: every child gets its minimum
  LinearLayout centred = row;   // no flexible child: the row centres in the space left over
  centred.alignment = Alignment::MiddleCenter;
  LinearLayout loose = row;  // the group sizes nobody: children keep their own size, aligned in their cell
  // Each child stays 10 x 10. The row needs 60 of 300, so aligning right shifts it by 240: insets
  // 250 and 280. Aligning to the bottom gives 100 - 5 - 10 = 85.
  loose.controlWidth = loose.controlHeight = false;
  loose.alignment = Alignment::LowerRight;
  const LinearCase cases[] = {
      {"row with room: the flexible child takes it", row, {300, 100}, {{10, 5}, {130, 5}}, {{100, 40}, {160, 90}}},
      {"column", column, {200, 200}, {{10, 5}, {10, 65}}, {{100, 40}, {180, 130}}},
      {"squeezed to the minimum", squeezed, {115, 100}, {{10, 5}, {80, 5}}, {{50, 40}, {25, 90}}},
      {"loose row", loose, {300, 100}, {{250, 85}, {280, 85}}, {{10, 10}, {10, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, since Arrange writes its results into the items.
    std::vector<LayoutItem> items{Item({50, 20}, {100, 40}, {0, 0}), Item({25, 30}, {50, 60}, {1, 1})};
    Lay(c.group, c.size, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].inset, c.insets[i]) << "child " << i;
      EXPECT_EQ(items[i].placed, c.placed[i]) << "child " << i;
    }
  }
  std::vector<LayoutItem> items{Item({50, 20}, {100, 40}, {0, 0}), Item({25, 30}, {50, 60}, {0, 0})};
  Lay(centred, {300, 100}, items);
  // Padding, children and spacing take 20 + 150 + 20 = 190, and half of the remaining 110 goes
  // before the first child: 65.
  EXPECT_EQ(items[0].inset.x, 10 + (300 - 190) * 0.5F);
}

TEST(LinearLayout, MeasuresForFittersAndParents) {
  LinearLayout column;
  column.vertical = true;
  column.padding = {0, 0, 10, 30};
  column.spacing = 10;
  column.expandHeight = false;
  std::vector<LayoutItem> items{Item({0, 100}, {0, 200}, {0, 0}), Item({0, 50}, {0, 50}, {0, 2}),
                                Item({0, 0}, {0, 980}, {0, 0})};
  // Padding adds 40 and the two gaps 20 to both sums, which gives 210 and 1290. Flexible shares
  // are summed without either.
  EXPECT_EQ(column.Measure(Axis::Vertical, items), (AxisSizes{40 + 150 + 20, 40 + 1230 + 20, 2}));
  // With no children only the padding is left; no gap is counted or subtracted.
  EXPECT_EQ(column.Measure(Axis::Vertical, {}), (AxisSizes{40, 40, 0}));
  EXPECT_EQ(FittedSize(FitMode::PreferredSize, column.Measure(Axis::Vertical, items), 7), 1290);
  EXPECT_EQ(FittedSize(FitMode::Unconstrained, column.Measure(Axis::Vertical, items), 7), 7);
}

struct GridCase {
  const char* name;
  GridLayout grid;
  int count;
  std::vector<glm::vec2> insets;  // of the first, second and last cells
  AxisSizes height;
};

TEST(GridLayout, PlacesCellsByConstraint) {
  // Rows are 50 + 20 = 70 apart. Five cells in two columns make three rows, so the last cell is at
  // 8 + 2 * 70 = 148, and the last gap is taken off the height.
  GridLayout two;
  two.cellSize = {100, 50};
  two.spacing = {10, 20};
  two.padding = {5, 5, 8, 8};
  two.constraint = GridLayout::Constraint::FixedColumnCount;
  two.constraintCount = 2;
  GridLayout centred = two;
  // Two columns span 210 of the 390 inside the padding, so the grid starts at 5 + 90 = 95.
  centred.alignment = Alignment::UpperCenter;
  GridLayout flexible = two;
  // The count of 2 no longer applies. Three columns need 320 and a fourth would need 430, so 400
  // holds three.
  flexible.constraint = GridLayout::Constraint::Flexible;
  GridLayout fromRight = two;
  fromRight.startCorner = GridLayout::Corner::UpperRight;
  GridLayout columnsFirst = two;
  columnsFirst.constraint = GridLayout::Constraint::FixedRowCount;
  // The second cell goes below the first, and the third starts a new column.
  columnsFirst.startAxis = Axis::Vertical;
  const GridCase cases[] = {
      {"two columns", two, 5, {{5, 8}, {115, 8}, {5, 148}}, {16 + 3 * 70 - 20, 16 + 3 * 70 - 20, -1}},
      {"two columns centred in 400", centred, 3, {{95, 8}, {205, 8}, {95, 78}}, {16 + 120, 16 + 120, -1}},
      {"flexible: three fit in 400", flexible, 4, {{5, 8}, {115, 8}, {5, 78}}, {16 + 120, 16 + 120, -1}},
      {"from the right", fromRight, 3, {{115, 8}, {5, 8}, {115, 78}}, {16 + 120, 16 + 120, -1}},
      {"two rows, columns first", columnsFirst, 3, {{5, 8}, {5, 78}, {115, 8}}, {16 + 120, 16 + 120, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec2 size{400, 600};
    std::vector<LayoutItem> items(static_cast<std::size_t>(c.count));
    c.grid.Arrange(size, items);
    EXPECT_EQ(items[0].inset, c.insets[0]);
    EXPECT_EQ(items[1].inset, c.insets[1]);
    EXPECT_EQ(items.back().inset, c.insets[2]);
    EXPECT_EQ(items.back().placed, c.grid.cellSize);
    EXPECT_EQ(c.grid.Measure(Axis::Vertical, c.count, size), c.height);
  }
  // Two columns fixed by the constraint give 10 + 100 + 10 + 100 = 220, so the empty size passed
  // here plays no part.
  EXPECT_EQ(two.Measure(Axis::Horizontal, 5, {}).preferred, 10 + 210);
}

}  // namespace
}  // namespace engine::ui
