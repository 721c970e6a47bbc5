#pragma once
// Where a diorama's camera looks and how much of its field the world takes, from the world's shapes:
// what the camera's framing (scenes/DioramaFraming.h) needs to show the whole world as large as the
// view allows, on any shape of screen.
#include "authored/dioramas/DioramaBuilder.h"

#include <glm/vec3.hpp>

namespace Quarnel::Pellion::Authored::Dioramas {

struct WorldFraming {
  // On the orbit axis, at the height where the world seen from the eye reaches as far above the
  // camera's axis as below it.
  glm::vec3 lookAt{0};
  // Tangents of the half angles the world takes, turned any way about the orbit axis.
  float halfTanAcross = 0;
  float halfTanUp = 0;
};

// The world restored, with every piece's marker above it, seen from `eye` while it orbits the
// model's target.
WorldFraming FrameWorld(const DioramaModel& model, glm::vec3 eye);

}  // namespace Quarnel::Pellion::Authored::Dioramas
