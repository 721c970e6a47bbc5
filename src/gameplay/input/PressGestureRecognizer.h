#pragma once
// A finger goes down: follows the first pointer that began.
#include "gameplay/input/GestureRecognizer.h"

#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Quarnel::Pellion {

class PressGestureRecognizer final : public GestureRecognizer {
 public:
  void Update(const GesturePointers& pointers);
  // Forgets the pointer and sets Possible.
  void Reset();

  // Where the followed pointer went down; (0, 0) without one.
  glm::vec2 Position() const { return target_ ? target_->InitialPosition() : glm::vec2{0.0F}; }
  const std::shared_ptr<GesturePointerData>& TargetPointer() const { return target_; }

  void AddOnStateUpdatedListener(engine::Listener<PressGestureRecognizer&> listener) {
    onStateUpdated_.Connect(std::move(listener));
  }
  void RemoveOnStateUpdatedListener(const engine::Listener<PressGestureRecognizer&>& listener) {
    onStateUpdated_.Disconnect(listener);
  }
  void RemoveAllOnStateUpdatedListeners() { onStateUpdated_.Clear(); }

 private:
  void NotifyStateUpdated() override { onStateUpdated_.Emit(*this); }

  std::shared_ptr<GesturePointerData> target_;
  engine::Signal<PressGestureRecognizer&> onStateUpdated_;
};

}  // namespace Quarnel::Pellion
