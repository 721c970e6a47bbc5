/*
 * Picks one pointer by its travel and follows it until Reset, even if others move further.
 */
#include "gameplay/input/PanGestureRecognizer.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quarnel::Pellion {

namespace {

bool IsLive(GesturePointerState state) {
  return state == GesturePointerState::Began || state == GesturePointerState::Moved ||
         state == GesturePointerState::Stationary;
}

}  // namespace

void PanGestureRecognizer::Update(const GesturePointers& pointers) {
  if (!target_) {
    const auto found = std::ranges::find_if(pointers, [this](const auto& pointer) {
      // Travel is the straight distance from the start, not the path length: a finger that circles
      // back counts as 0.
      const float travel = glm::distance(pointer->InitialPosition(), pointer->Position());
      return IsLive(pointer->State()) && PixelsToCentimeters(travel) >= threshold_;
    });
    if (found == pointers.end()) return;
    target_ = *found;
  }
  if (!IsRecognitionAvailable()) return;
  Follow(target_->State());
}

void PanGestureRecognizer::Reset() {
  // Cleared before SetState, so listeners notified of Possible already read (0, 0) positions.
  target_.reset();
  SetState(GestureState::Possible);
}

}  // namespace Quarnel::Pellion
