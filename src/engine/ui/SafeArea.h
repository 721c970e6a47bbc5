#pragma once
// The part of the screen that no notch or bar covers, as the anchors of a rectangle that fills the
// canvas: children of such a rectangle lay themselves out inside the safe area only.
#include "engine/device/Display.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

struct AnchorPair {
  glm::vec2 min{0};
  glm::vec2 max{1};
  bool operator==(const AnchorPair&) const = default;
};

// A safe area outside the screen (or a screen of no size) gives the whole screen.
inline AnchorPair SafeAreaAnchors(glm::ivec2 screen, const PixelRect& safe) {
  if (screen.x <= 0 || screen.y <= 0) return {};
  glm::vec2 size(screen);
  glm::vec2 lo = glm::clamp(glm::vec2(safe.position) / size, glm::vec2(0), glm::vec2(1));
  glm::vec2 hi = glm::clamp(glm::vec2(safe.position + safe.size) / size, lo, glm::vec2(1));
  return {lo, hi};
}

}  // namespace engine::ui
