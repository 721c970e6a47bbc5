#pragma once
// One corner of a completed triangle as the board shows it.
#include <glm/vec2.hpp>

namespace Quarnel::Pellion {

struct PuzzleTriangleViewVertex {
  glm::vec2 position{0.0F};  // level space
  glm::vec2 uvCoord{0.0F};
  int index = -1;  // the preset vertex
};

}  // namespace Quarnel::Pellion
