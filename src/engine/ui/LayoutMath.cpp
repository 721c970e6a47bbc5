/*
 * Computes sizes and positions for linear and grid groups from plain values, with no access to
 * nodes. Measure turns the children's sizes into the group's own, padding included, and Arrange
 * takes the length the group really got and fills in each item's inset and placed size. A linear
 * group treats the axis it runs along and the one across it differently: along it children share
 * the length, across it each is fitted alone. A grid first settles its column and row counts, then
 * derives each cell from the child's index.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {

int Index(Axis axis) { return static_cast<int>(axis); }

// The inset at which content `required` long starts when it is aligned in `available`.
float StartInset(const Padding& padding, Alignment alignment, Axis axis, float available, float required) {
  // Surplus is negative when the content is too long, and a centred run then spills over both
  // ends. With 300 available, padding 10 on each side and 200 required, the surplus is 80 and
  // centred content starts at 10 + 40 = 50.
  float surplus = available - (required + padding.Along(axis));
  return padding.Start(axis) + surplus * AlignmentFraction(alignment, axis);
}

}  // namespace

// Relies on the enum's order of three rows of three. MiddleRight is 5, so horizontally 5 % 3 = 2
// gives 1.0 and vertically 5 / 3 = 1 gives 0.5.
float AlignmentFraction(Alignment alignment, Axis axis) {
  auto value = static_cast<int>(alignment);
  return static_cast<float>(axis == Axis::Horizontal ? value % 3 : value / 3) * 0.5F;
}

AxisSizes LinearLayout::ChildSizes(const LayoutItem& item, Axis axis) const {
  bool control = axis == Axis::Horizontal ? controlWidth : controlHeight;
  bool expand = axis == Axis::Horizontal ? expandWidth : expandHeight;
  AxisSizes sizes;
  if (control) {
    sizes = item.sizes[Index(axis)];
    sizes.preferred = std::max(sizes.preferred, sizes.min);
  } else {
    // A child whose size is not controlled can't shrink or grow, so its present size serves as
    // both minimum and preferred.
    sizes.min = sizes.preferred = item.size[Index(axis)];
  }
  // Forced expansion gives every child at least one share of the spare length, while a larger
  // flexible value keeps its weight.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0F);
  return sizes;
}

AxisSizes LinearLayout::Measure(Axis axis, std::span<const LayoutItem> items) const {
  float pad = padding.Along(axis);
  // True when the measured axis is not the one the children run along, such as the width of a
  // vertical group.
  bool across = vertical != (axis == Axis::Vertical);
  AxisSizes total{pad, pad, 0};
  for (const auto& item : items) {
    AxisSizes child = ChildSizes(item, axis);
    if (across) {
      total.min = std::max(total.min, child.min + pad);
      total.preferred = std::max(total.preferred, child.preferred + pad);
      total.flexible = std::max(total.flexible, child.flexible);
    } else {
      total.min += child.min + spacing;
      total.preferred += child.preferred + spacing;
      total.flexible += child.flexible;
    }
  }
  // The loop adds a spacing after every child, one more than there are gaps. With padding 20,
  // spacing 10 and children preferring 50 and 70, the sum is 20 + 60 + 80 - 10 = 150.
  if (!across && !items.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void LinearLayout::Arrange(Axis axis, float size, const AxisSizes& own, std::span<LayoutItem> items) const {
  int i = Index(axis);
  bool control = axis == Axis::Horizontal ? controlWidth : controlHeight;
  float align = AlignmentFraction(alignment, axis);
  bool across = vertical != (axis == Axis::Vertical);
  if (across) {
    float inner = size - padding.Along(axis);
    for (auto& item : items) {
      AxisSizes child = ChildSizes(item, axis);
      // The child gets the inner length, limited to its preferred size unless it is flexible, and
      // never less than its minimum even if that overflows. The inner max keeps the upper bound
      // from falling below the lower one, which std::clamp requires. With size 200, padding 20 and
      // preferred 100 it gets 100, or 180 when flexible.
      float space = std::clamp(inner, child.min, std::max(child.min, child.flexible > 0 ? size : child.preferred));
      float start = StartInset(padding, alignment, axis, size, space);
      item.placed[i] = control ? space : item.size[i];
      // An uncontrolled child keeps its size and is aligned within the space worked out for it.
      item.inset[i] = start + (control ? 0.0F : (space - item.size[i]) * align);
    }
    return;
  }
  float pos = padding.Start(axis);
  float perFlexible = 0;
  float surplus = size - own.preferred;
  if (surplus > 0) {
    if (own.flexible == 0) {
      // With nobody to take the surplus, the whole run moves by the alignment. Padding is taken
      // off because StartInset adds it again.
      pos = StartInset(padding, alignment, axis, size, own.preferred - padding.Along(axis));
    } else {
      // With size 300, preferred 240 and flexible values 1 and 2, each share is 60 / 3 = 20, so
      // the children grow by 20 and 40.
      perFlexible = surplus / own.flexible;
    }
  }
  float towardsPreferred = 0;
  // Between minimum and preferred, all children grow by the same fraction: min 100, preferred 200
  // and size 150 give 0.5. The test avoids dividing by zero, and the clamp holds children at their
  // minimum when the group is too short.
  if (own.min != own.preferred) towardsPreferred = std::clamp((size - own.min) / (own.preferred - own.min), 0.0F, 1.0F);
  for (auto& item : items) {
    AxisSizes child = ChildSizes(item, axis);
    float childSize = child.min + (child.preferred - child.min) * towardsPreferred + child.flexible * perFlexible;
    item.placed[i] = control ? childSize : item.size[i];
    item.inset[i] = pos + (control ? 0.0F : (childSize - item.size[i]) * align);
    // Advances by the slot, not the placed size, so an uncontrolled child still takes up its share
    // of the spare length.
    pos += childSize + spacing;
  }
}

namespace {

int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

int FitCount(float available, float cell, float spacing) {
  if (cell + spacing <= 0) return INT_MAX;
  // The last cell needs no spacing after it, so one spacing is added to the available length: 320
  // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding from
  // losing a cell that fits exactly, and at least one cell is always counted.
  return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001F) / (cell + spacing))));
}

}  // namespace

AxisSizes GridLayout::Measure(Axis axis, int count, glm::vec2 groupSize) const {
  int lines = 1;
  int preferredLines = 1;
  int fixed = std::max(1, constraintCount);
  if (axis == Axis::Horizontal) {
    switch (constraint) {
      case Constraint::FixedColumnCount:
        lines = preferredLines = fixed;
        break;
      case Constraint::FixedRowCount:
        lines = preferredLines = CeilDiv(count, fixed);
        break;
      case Constraint::Flexible:
        lines = 1;
        // Prefers a roughly square grid, so 10 children ask for 4 columns, while the minimum is a
        // single column.
        preferredLines = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    float step = cellSize.x + spacing.x;
    float pad = padding.Horizontal();
    return {pad + step * static_cast<float>(lines) - spacing.x,
            pad + step * static_cast<float>(preferredLines) - spacing.x, -1};
  }
  switch (constraint) {
    case Constraint::FixedColumnCount:
      lines = CeilDiv(count, fixed);
      break;
    case Constraint::FixedRowCount:
      lines = fixed;
      break;
    case Constraint::Flexible:
      // The row count follows from how many columns fit the current width: 7 children in 3 columns
      // need 3 rows.
      lines = CeilDiv(count, FitCount(groupSize.x - padding.Horizontal(), cellSize.x, spacing.x));
      break;
  }
  float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(lines) - spacing.y;
  return {height, height, -1};
}

void GridLayout::Arrange(glm::vec2 groupSize, std::span<LayoutItem> items) const {
  int count = static_cast<int>(items.size());
  // Also keeps the clamps below valid, since their upper bound would be 0 without children.
  if (count == 0) return;
  int columns = 1;
  int rows = 1;
  int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = fixed;
      if (count > columns) rows = CeilDiv(count, columns);
      break;
    case Constraint::FixedRowCount:
      rows = fixed;
      if (count > rows) columns = CeilDiv(count, rows);
      break;
    case Constraint::Flexible:
      columns = FitCount(groupSize.x - padding.Horizontal(), cellSize.x, spacing.x);
      rows = FitCount(groupSize.y - padding.Vertical(), cellSize.y, spacing.y);
      break;
  }
  // How many children fill one line before the next begins, the line being a row or a column
  // according to startAxis.
  int perLine = startAxis == Axis::Horizontal ? columns : rows;
  int usedColumns = 0;
  int usedRows = 0;
  if (startAxis == Axis::Horizontal) {
    // Alignment counts only the columns in use, so 2 children in a grid of 5 columns are centred
    // as a block of 2.
    usedColumns = std::clamp(columns, 1, count);
    usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
  } else {
    usedRows = std::clamp(rows, 1, count);
    usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
  }
  glm::vec2 required{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                     static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
  glm::vec2 start{StartInset(padding, alignment, Axis::Horizontal, groupSize.x, required.x),
                  StartInset(padding, alignment, Axis::Vertical, groupSize.y, required.y)};
  auto corner = static_cast<int>(startCorner);
  for (int n = 0; n < count; ++n) {
    int column = n % perLine;
    int row = n / perLine;
    // The index was split as if filling rows; filling columns swaps the parts. With 3 per line,
    // child 5 becomes column 1, row 2.
    if (startAxis == Axis::Vertical) std::swap(column, row);
    // Odd corners are on the right and the last two at the bottom, so those count from the far
    // end: with 3 columns, column 0 becomes 2.
    if (corner % 2 == 1) column = usedColumns - 1 - column;
    if (corner / 2 == 1) row = usedRows - 1 - row;
    auto& item = items[static_cast<std::size_t>(n)];
    item.placed = cellSize;
    item.inset = start + (cellSize + spacing) * glm::vec2(static_cast<float>(column), static_cast<float>(row));
  }
}

}  // namespace engine::ui
