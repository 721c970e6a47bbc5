#pragma once
// The board input's state and the kinds of input that can be blocked one by one.
namespace Quarnel::Pellion {

class PuzzleInput;

// Blocked is never entered.
enum class PuzzleInputState { None = 0, Blocked = 1, Selecting = 2, Connecting = 3, Zooming = 4, Moving = 5 };

enum class PuzzleInputType { Connection = 0, DoubleTap = 1, Zoom = 2, Movement = 3 };

struct PuzzleInputStateChangedEvent {
  PuzzleInputState previous = PuzzleInputState::None;
  PuzzleInputState current = PuzzleInputState::None;
  const PuzzleInput* sender = nullptr;
};

}  // namespace Quarnel::Pellion
