#pragma once
// Canvases are authored at 1080 x 2160 and matched by height: one canvas unit is screen height / 2160
// pixels whatever the width, so rows keep their height and a wider screen shows more canvas across.
#include <glm/vec2.hpp>

namespace engine::ui {

inline constexpr glm::vec2 kReferenceResolution{1080, 2160};

struct CanvasScale {
  float pixelsPerUnit = 1;  // screen pixels per canvas unit
  glm::vec2 canvasSize{0};  // the canvas in canvas units
};

inline CanvasScale ScaleByHeight(glm::vec2 screenPixels, glm::vec2 reference = kReferenceResolution) {
  if (screenPixels.y <= 0 || reference.y <= 0) return {1, screenPixels};
  float factor = screenPixels.y / reference.y;
  return {factor, screenPixels / factor};
}

}  // namespace engine::ui
