#pragma once
// An axis-aligned rectangle in UI units: y points up, `min` is the bottom-left corner.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
  glm::vec2 min{0};
  glm::vec2 size{0};

  static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5F; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Edges count as inside, so that a tap on the border of two buttons reaches one of them.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The overlap; empty (zero size) when the two do not meet.
  Rect Intersect(const Rect& other) const {
    glm::vec2 lo = glm::max(min, other.min);
    glm::vec2 hi = glm::max(glm::min(Max(), other.Max()), lo);
    return FromMinMax(lo, hi);
  }
  bool Empty() const { return size.x <= 0 || size.y <= 0; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
