/*
 * Converts between anchors, pivot, offsets and size: the setters solve for sizeDelta and
 * anchoredPosition, and Resolve derives the size and the pivot's place from them.
 */
#include "engine/ui/RectLayout.h"

namespace engine::ui {

// Moves the lower-left corner alone: the size gives up what the corner gains and the pivot shifts
// by 1 - pivot of it, which leaves OffsetMax unchanged.
void RectLayout::SetOffsetMin(glm::vec2 value) {
  glm::vec2 offset = value - (anchoredPosition - sizeDelta * pivot);
  sizeDelta -= offset;
  anchoredPosition += offset * (glm::vec2(1) - pivot);
}

void RectLayout::SetOffsetMax(glm::vec2 value) {
  glm::vec2 offset = value - (anchoredPosition + sizeDelta * (glm::vec2(1) - pivot));
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

RectLayout RectLayout::Stretch() {
  RectLayout layout;
  layout.anchorMin = glm::vec2(0);
  layout.anchorMax = glm::vec2(1);
  layout.sizeDelta = glm::vec2(0);
  return layout;
}

ResolvedRect Resolve(const Rect& parent, const RectLayout& layout) {
  glm::vec2 anchorLo = parent.min + parent.size * layout.anchorMin;
  glm::vec2 anchorHi = parent.min + parent.size * layout.anchorMax;
  // A 200 wide parent with anchors 0 and 1, sizeDelta -20 and pivot 0.5 gives size 180, the pivot
  // at 100 and local min -90.
  glm::vec2 size = anchorHi - anchorLo + layout.sizeDelta;
  glm::vec2 reference = anchorLo + (anchorHi - anchorLo) * layout.pivot;
  return {Rect{-layout.pivot * size, size}, reference + layout.anchoredPosition};
}

void SetSizeWithCurrentAnchors(RectLayout& layout, Axis axis, float size, glm::vec2 parentSize) {
  auto i = static_cast<int>(axis);
  layout.sizeDelta[i] = size - parentSize[i] * (layout.anchorMax[i] - layout.anchorMin[i]);
}

void SetInsetFromTopLeft(RectLayout& layout, Axis axis, float inset, float size) {
  auto i = static_cast<int>(axis);
  // Must come first: the overload below reads sizeDelta back as the size.
  layout.sizeDelta[i] = size;
  SetInsetFromTopLeft(layout, axis, inset);
}

void SetInsetFromTopLeft(RectLayout& layout, Axis axis, float inset) {
  auto i = static_cast<int>(axis);
  layout.anchorMin[i] = i == 0 ? 0.0F : 1.0F;
  layout.anchorMax[i] = layout.anchorMin[i];
  float size = layout.sizeDelta[i];
  // A top inset counts downwards: inset 10, size 40 and pivot 0.5 give -30.
  layout.anchoredPosition[i] = i == 0 ? inset + size * layout.pivot.x : -inset - size * (1.0F - layout.pivot.y);
}

}  // namespace engine::ui
