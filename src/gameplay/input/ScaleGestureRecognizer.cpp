/*
 * Locks onto one pair of pointers and treats it as a single pointer whose combined state drives
 * the gesture. The pair is held through shared pointers, so its end is still seen after the caller
 * has dropped the pointers; Reset lets go of it.
 */
#include "gameplay/input/ScaleGestureRecognizer.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstddef>

namespace Quarnel::Pellion {

namespace {

using S = GesturePointerState;

bool IsLive(S state) { return state == S::Began || state == S::Moved || state == S::Stationary; }

// The state of the pair as one pointer: the gravest state of either wins.
S Combined(S a, S b) {
  if (a == S::Unknown || b == S::Unknown) return S::Unknown;
  if (a == S::Canceled || b == S::Canceled) return S::Canceled;
  if (a == S::Ended || b == S::Ended) return S::Ended;
  if (a == S::Moved || b == S::Moved) return S::Moved;
  if (a == S::Began && b == S::Began) return S::Began;
  // Began with Stationary gives Began, in either order.
  return a == S::Stationary ? b : a;
}

}  // namespace

bool ScaleGestureRecognizer::FindPair(const GesturePointers& pointers) {
  for (std::size_t i = 0; i < pointers.size(); ++i) {
    for (std::size_t j = i + 1; j < pointers.size(); ++j) {
      const auto& a = *pointers[i];
      const auto& b = *pointers[j];
      if (!IsLive(a.State()) || !IsLive(b.State())) continue;
      // The absolute change makes a pinch count like a spread. At 200 pixels per inch, going from
      // 300 to 280 pixels apart is 20 / 200 * 2.54 = 0.254 cm.
      const float change =
          std::abs(glm::distance(a.Position(), b.Position()) - glm::distance(a.InitialPosition(), b.InitialPosition()));
      if (PixelsToCentimeters(change) >= threshold_) {
        first_ = pointers[i];
        second_ = pointers[j];
        return true;
      }
    }
  }
  return false;
}

void ScaleGestureRecognizer::Update(const GesturePointers& pointers) {
  if ((!first_ || !second_) && !FindPair(pointers)) return;
  if (!IsRecognitionAvailable()) return;
  const auto next = NextState(State(), Combined(first_->State(), second_->State()));
  if (!next) return;
  if (*next == GestureState::Executing) {
    const float now = glm::distance(first_->Position(), second_->Position());
    const float before = glm::distance(first_->PrevPosition(), second_->PrevPosition());
    // Set before SetState, so that listeners read the new step.
    deltaScale_ = PixelsToInches(now - before);
  }
  SetState(*next);
}

void ScaleGestureRecognizer::Reset() {
  first_.reset();
  second_.reset();
  deltaScale_ = 0.0F;
  SetState(GestureState::Possible);
}

}  // namespace Quarnel::Pellion
