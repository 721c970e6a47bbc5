/*
 * Takes the first pointer found in Began and follows it until Reset, ignoring later fingers.
 */
#include "gameplay/input/PressGestureRecognizer.h"

#include <algorithm>

namespace Quarnel::Pellion {

void PressGestureRecognizer::Update(const GesturePointers& pointers) {
  if (!target_) {
    const auto found = std::ranges::find_if(
        pointers, [](const auto& pointer) { return pointer->State() == GesturePointerState::Began; });
    if (found == pointers.end()) return;
    target_ = *found;
  }
  // The target is kept after a final state, so a lifted finger is not replaced by a new one before
  // Reset.
  if (!IsRecognitionAvailable()) return;
  Follow(target_->State());
}

void PressGestureRecognizer::Reset() {
  target_.reset();
  SetState(GestureState::Possible);
}

}  // namespace Quarnel::Pellion
