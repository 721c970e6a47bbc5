/*
 * Turns touch and mouse samples into one pointer's state and positions. Touch phases are mapped
 * almost directly, whereas the mouse has no phases, so its state is worked out from the button and
 * the last movement. Start fixes the point that travel is measured from, and Move shifts the
 * current position to the previous one.
 */
#include "gameplay/input/GesturePointerData.h"

#include <glm/geometric.hpp>

#include <limits>

namespace Quarnel::Pellion {

namespace {

// A mouse that did not move: the squared delta is zero to within a few of the smallest positive floats.
bool IsStill(glm::vec2 delta) { return glm::dot(delta, delta) < 8.0F * std::numeric_limits<float>::denorm_min(); }

}  // namespace

void GesturePointerData::Start(glm::vec2 position) {
  initialPosition_ = position;
  prevPosition_ = position;
  position_ = position;
  state_ = GesturePointerState::Began;
}

void GesturePointerData::Move(glm::vec2 position) {
  // The old position must be saved before it is overwritten: going from (10, 10) to (13, 14)
  // leaves the former as previous and a delta of (3, 4).
  prevPosition_ = position_;
  position_ = position;
  delta_ = position_ - prevPosition_;
}

void GesturePointerData::HandleTouch(const TouchSample& touch) {
  if (touch.id != id_) return;
  switch (touch.phase) {
    case TouchPhase::Began:
      // A repeated Began is ignored, which keeps the initial position.
      if (state_ == GesturePointerState::Unknown) Start(touch.position);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (state_ == GesturePointerState::Unknown) {
        Start(touch.position);
      } else {
        Move(touch.position);
        state_ = touch.phase == TouchPhase::Moved ? GesturePointerState::Moved : GesturePointerState::Stationary;
      }
      break;
    case TouchPhase::Ended:
      // A second Ended sample would shift the positions again and lose the last movement, so it is
      // skipped.
      if (state_ != GesturePointerState::Ended) {
        Move(touch.position);
        state_ = GesturePointerState::Ended;
      }
      break;
    case TouchPhase::Canceled:
      if (state_ != GesturePointerState::Canceled) {
        Move(touch.position);
        state_ = GesturePointerState::Canceled;
      }
      break;
    default:
      Move(touch.position);
      state_ = GesturePointerState::Unknown;
      break;
  }
}

void GesturePointerData::HandleMouse(const MouseSample& mouse, int id) {
  if (id != id_) return;
  const bool held = mouse.buttonDown || mouse.buttonHeld;
  switch (state_) {
    case GesturePointerState::Unknown:
      // Only the frame of the press starts a pointer; a button that is merely held does not.
      if (mouse.buttonDown) Start(mouse.position);
      break;
    case GesturePointerState::Began:
    case GesturePointerState::Moved:
    case GesturePointerState::Stationary:
      if (!held) {
        // The release changes the state without a Move, so position and delta stay those of the
        // last held frame.
        state_ = GesturePointerState::Ended;
        break;
      }
      Move(mouse.position);
      // Began lasts until the next held sample, which always turns it into Stationary or Moved.
      if (state_ == GesturePointerState::Began) {
        state_ = IsStill(delta_) ? GesturePointerState::Stationary : GesturePointerState::Moved;
      } else if (state_ == GesturePointerState::Moved) {
        if (IsStill(delta_)) state_ = GesturePointerState::Stationary;
      } else if (!IsStill(delta_)) {
        state_ = GesturePointerState::Moved;
      }
      break;
    case GesturePointerState::Ended:
    // For the mouse these states are final: a new press does not revive this pointer.
    case GesturePointerState::Canceled:
      break;
  }
}

}  // namespace Quarnel::Pellion
