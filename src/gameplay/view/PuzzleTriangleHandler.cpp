/*
 * Turns one fill number into the fills of a triangle's three corners and moves it on a step at a
 * time. A handler that was never animated goes to full in a single Update; an animated one climbs
 * by kFillSpeed, then rests and writes nothing more to the mesh.
 */
#include "gameplay/view/PuzzleTriangleHandler.h"

#include "gameplay/view/PuzzleTrianglesMesh.h"

#include <glm/vec4.hpp>

#include <cstddef>

namespace Quarnel::Pellion {

void PuzzleTriangleHandler::SetCorners(const PuzzleTriangleViewVertex& a, const PuzzleTriangleViewVertex& b,
                                       const PuzzleTriangleViewVertex& c) {
  a_ = a;
  b_ = b;
  c_ = c;
}

void PuzzleTriangleHandler::SetFillAmount(float fill) {
  fill_ = fill;
  const auto corner = [this, fill](const PuzzleTriangleViewVertex& v) {
    return glm::vec4(v.uvCoord, v.index == lastVertex_ ? fill : fill - 1.0F, 0.0F);
  };
  mesh_->SetTexCoords(static_cast<std::size_t>(id_), {corner(a_), corner(b_), corner(c_)});
}

void PuzzleTriangleHandler::PlayFillAnimation(int lastVertex) {
  SetFillAmount(0.0F);
  state_ = TriangleState::Animating;
  lastVertex_ = lastVertex;
}

void PuzzleTriangleHandler::Update() {
  switch (state_) {
    case TriangleState::None:
      // It is 2 and not 1 because the trailing corners get fill - 1: at 2 they reach 1, the value
      // that shows as full.
      SetFillAmount(2.0F);
      state_ = TriangleState::Default;
      break;
    case TriangleState::Animating:
      if (fill_ < 2.0F) {
        SetFillAmount(fill_ + kFillSpeed);
      } else {
        state_ = TriangleState::Default;
      }
      break;
    case TriangleState::Default:
      break;
  }
}

}  // namespace Quarnel::Pellion
