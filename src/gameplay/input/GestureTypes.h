#pragma once
// What the gesture recognizers are fed: plain samples of the fingers and of the mouse, in screen pixels,
// so that they can be driven without a window.
#include "engine/device/Input.h"

#include <glm/vec2.hpp>

namespace Quarnel::Pellion {

enum class GesturePointerState { Unknown = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4, Canceled = 5 };

// Ended, Canceled and Failed are final: a recognizer in one of them ignores its pointers until reset.
enum class GestureState { Possible = 0, Began = 1, Executing = 2, Ended = 3, Canceled = 4, Failed = 5 };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger as the platform reports it in one frame. Time is in seconds of real time.
struct TouchSample {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0F};
  double time = 0.0;
};

// The primary mouse button in one frame: whether it went down in this frame and whether it is held.
struct MouseSample {
  glm::vec2 position{0.0F};
  bool buttonDown = false;
  bool buttonHeld = false;
  double time = 0.0;
};

// The platform's touch and mouse of one frame, as samples; the mouse's primary button is its left one.
TouchSample ToTouchSample(const engine::Touch& touch, double time);
MouseSample ToMouseSample(const engine::MouseState& mouse, double time);

}  // namespace Quarnel::Pellion
