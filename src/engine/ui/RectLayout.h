#pragma once
// How a UI rectangle sits in its parent's: two anchors (fractions of the parent), a pivot (a fraction
// of itself), the pivot's offset from the anchors' reference point, and the size beyond the anchors'
// span. Everything here is pure arithmetic on those five values.
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace engine::ui {

enum class Axis : int { Horizontal = 0, Vertical = 1 };

struct RectLayout {
  glm::vec2 anchorMin{0.5F};
  glm::vec2 anchorMax{0.5F};
  glm::vec2 pivot{0.5F};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};

  // The corners' offsets from their anchors.
  glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);

  // Fills the parent: anchors at its corners, no offsets.
  static RectLayout Stretch();

  bool operator==(const RectLayout&) const = default;
};

struct ResolvedRect {
  Rect local;               // relative to the own pivot: min = -pivot * size
  glm::vec2 pivotInParent;  // where the pivot sits in the parent's local space
};

// Places `layout` inside `parent` (the parent's rectangle in its own local space).
ResolvedRect Resolve(const Rect& parent, const RectLayout& layout);

// Changes the size along one axis and keeps the anchors and the pivot's place.
void SetSizeWithCurrentAnchors(RectLayout& layout, Axis axis, float size, glm::vec2 parentSize);

// What a layout group does to a child it drives: anchors it to the parent's top-left corner and puts
// its top-left corner `inset` from the parent's left (x) or top (y) edge; with a size, sets that too.
void SetInsetFromTopLeft(RectLayout& layout, Axis axis, float inset, float size);
void SetInsetFromTopLeft(RectLayout& layout, Axis axis, float inset);

}  // namespace engine::ui
