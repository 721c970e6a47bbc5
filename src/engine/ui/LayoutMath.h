#pragma once
// The arithmetic of layout groups, apart from any scene: a group measures its children (minimum,
// preferred and flexible size per axis) and then hands each a place and a size inside its own rectangle.
// Places are insets from the group's top-left corner: x grows to the right and y grows downwards.
#include "engine/ui/RectLayout.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace engine::ui {

struct AxisSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
  bool operator==(const AxisSizes&) const = default;
};

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  float Along(Axis axis) const { return axis == Axis::Horizontal ? Horizontal() : Vertical(); }
  float Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
};

// Where children gather when they leave space over: row (upper, middle, lower) then column.
enum class Alignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// 0 at the start (left, top), 0.5 in the middle, 1 at the end.
float AlignmentFraction(Alignment alignment, Axis axis);

// One child as a group sees it.
struct LayoutItem {
  AxisSizes sizes[2];   // its layout element's values
  glm::vec2 size{0};    // its own size, used along an axis that the group does not control
  glm::vec2 inset{0};   // out: its top-left corner from the group's top-left corner
  glm::vec2 placed{0};  // out: the size it gets (its own size along an uncontrolled axis)
};

// A horizontal or vertical row of children.
struct LinearLayout {
  bool vertical = false;
  Padding padding;
  float spacing = 0;
  Alignment alignment = Alignment::UpperLeft;
  bool controlWidth = true;
  bool controlHeight = true;
  bool expandWidth = true;
  bool expandHeight = true;

  // The group's own sizes along `axis`.
  AxisSizes Measure(Axis axis, std::span<const LayoutItem> items) const;
  // Places the children along `axis` inside a group `size` long, whose sizes Measure gave.
  void Arrange(Axis axis, float size, const AxisSizes& own, std::span<LayoutItem> items) const;

 private:
  AxisSizes ChildSizes(const LayoutItem& item, Axis axis) const;
};

// Cells of one size in rows and columns.
struct GridLayout {
  enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Padding padding;
  glm::vec2 cellSize{100};
  glm::vec2 spacing{0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;  // fill rows first, or columns
  Alignment alignment = Alignment::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Vertical sizes depend on the width when the column count is free, so both take the group's size.
  AxisSizes Measure(Axis axis, int count, glm::vec2 groupSize) const;
  void Arrange(glm::vec2 groupSize, std::span<LayoutItem> items) const;
};

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };
// The size a content size fitter gives its rectangle along one axis; none when unconstrained.
inline float FittedSize(FitMode mode, const AxisSizes& sizes, float current) {
  switch (mode) {
    case FitMode::MinSize:
      return sizes.min;
    case FitMode::PreferredSize:
      return sizes.preferred;
    case FitMode::Unconstrained:
      break;
  }
  return current;
}

}  // namespace engine::ui
