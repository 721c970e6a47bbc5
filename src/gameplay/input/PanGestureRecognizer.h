#pragma once
// A finger moves far enough: follows the first live pointer that has travelled the threshold, in
// centimetres, from where it went down. A finger that never travels that far makes no pan.
#include "gameplay/input/GestureRecognizer.h"

#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Quarnel::Pellion {

class PanGestureRecognizer final : public GestureRecognizer {
 public:
  explicit PanGestureRecognizer(float centimetersThreshold) : threshold_(centimetersThreshold) {}

  void Update(const GesturePointers& pointers);
  // Forgets the pointer and sets Possible.
  void Reset();

  float CentimetersThreshold() const { return threshold_; }
  // The followed pointer's positions and last movement; (0, 0) without one.
  glm::vec2 InitialPosition() const { return target_ ? target_->InitialPosition() : glm::vec2{0.0F}; }
  glm::vec2 Position() const { return target_ ? target_->Position() : glm::vec2{0.0F}; }
  glm::vec2 Delta() const { return target_ ? target_->Delta() : glm::vec2{0.0F}; }
  const std::shared_ptr<GesturePointerData>& TargetPointer() const { return target_; }

  void AddOnStateUpdatedListener(engine::Listener<PanGestureRecognizer&> listener) {
    onStateUpdated_.Connect(std::move(listener));
  }
  void RemoveOnStateUpdatedListener(const engine::Listener<PanGestureRecognizer&>& listener) {
    onStateUpdated_.Disconnect(listener);
  }
  void RemoveAllOnStateUpdatedListeners() { onStateUpdated_.Clear(); }

 private:
  void NotifyStateUpdated() override { onStateUpdated_.Emit(*this); }

  float threshold_;
  std::shared_ptr<GesturePointerData> target_;
  engine::Signal<PanGestureRecognizer&> onStateUpdated_;
};

}  // namespace Quarnel::Pellion
