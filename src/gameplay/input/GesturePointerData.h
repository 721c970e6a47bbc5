#pragma once
// One tracked pointer: a finger, or one of the mouse's two pointers. The board input owns its pointers
// and updates them each frame; the recognizers hold the ones they follow, and still read a pointer's last
// state after the input has dropped it.
#include "gameplay/input/GestureTypes.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Quarnel::Pellion {

class GesturePointerData {
 public:
  explicit GesturePointerData(int id) : id_(id) {}

  int ID() const { return id_; }
  glm::vec2 InitialPosition() const { return initialPosition_; }
  glm::vec2 PrevPosition() const { return prevPosition_; }
  glm::vec2 Position() const { return position_; }
  // Position - PrevPosition.
  glm::vec2 Delta() const { return delta_; }
  GesturePointerState State() const { return state_; }

  // Takes a touch of this pointer's finger; a touch of another finger is ignored. A first touch that is
  // already moving or resting starts the pointer where it is.
  void HandleTouch(const TouchSample& touch);
  // Takes the mouse when `id` names this pointer.
  void HandleMouse(const MouseSample& mouse, int id);
  void Cancel() { state_ = GesturePointerState::Canceled; }

  auto operator<=>(const GesturePointerData& other) const { return id_ <=> other.id_; }
  bool operator==(const GesturePointerData& other) const { return id_ == other.id_; }

 private:
  void Start(glm::vec2 position);
  void Move(glm::vec2 position);

  int id_ = -1;
  glm::vec2 initialPosition_{0.0F};
  glm::vec2 prevPosition_{0.0F};
  glm::vec2 position_{0.0F};
  glm::vec2 delta_{0.0F};
  GesturePointerState state_ = GesturePointerState::Unknown;
};

// The live pointers in the order they were made, as the recognizers receive them each frame.
using GesturePointers = std::vector<std::shared_ptr<GesturePointerData>>;

}  // namespace Quarnel::Pellion
