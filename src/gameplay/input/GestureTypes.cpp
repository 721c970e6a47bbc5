/*
 * Translates the engine's touch and mouse input into the samples used by the recognizers, adding
 * the caller's time.
 */
#include "gameplay/input/GestureTypes.h"

namespace Quarnel::Pellion {

TouchSample ToTouchSample(const engine::Touch& touch, double time) {
  // A phase that matches no case below is reported as Canceled, so it ends the touch instead of
  // prolonging it.
  TouchPhase phase = TouchPhase::Canceled;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      phase = TouchPhase::Began;
      break;
    case engine::TouchPhase::Moved:
      phase = TouchPhase::Moved;
      break;
    case engine::TouchPhase::Stationary:
      phase = TouchPhase::Stationary;
      break;
    case engine::TouchPhase::Ended:
      phase = TouchPhase::Ended;
      break;
    case engine::TouchPhase::Cancelled:
      phase = TouchPhase::Canceled;
      break;
  }
  return {touch.id, phase, touch.position, time};
}

MouseSample ToMouseSample(const engine::MouseState& mouse, double time) {
  const auto left = engine::MouseButton::Left;
  // Pressed fills buttonDown and Held fills buttonHeld; the order must match the fields of
  // MouseSample.
  return {mouse.position, mouse.Pressed(left), mouse.Held(left), time};
}

}  // namespace Quarnel::Pellion
