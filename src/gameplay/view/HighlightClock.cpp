#include "gameplay/view/HighlightClock.h"

#include <algorithm>

namespace Quarnel::Pellion {

bool HighlightClock::Step(float deltaTime) {
  if (state_ != State::Playing) return false;
  if (ending_ == Ending::Never) {
    time_ += deltaTime;
    return true;
  }
  time_ = std::clamp(time_ + deltaTime, 0.0F, duration_);
  if (time_ >= duration_) {
    if (ending_ == Ending::Loops) {
      // Starts over at once: the frame that ends a round already shows the start of the next.
      time_ = 0.0F;
    } else {
      state_ = State::Complete;
    }
  }
  return true;
}

}  // namespace Quarnel::Pellion
