#pragma once
// Two fingers spread or pinch far enough: follows the first pair of live pointers whose distance has
// changed by the threshold, in centimetres, since they went down. Moving both the same way starts none.
#include "gameplay/input/GestureRecognizer.h"

#include "engine/scene/Signal.h"

#include <memory>

namespace Quarnel::Pellion {

class ScaleGestureRecognizer final : public GestureRecognizer {
 public:
  explicit ScaleGestureRecognizer(float centimetersThreshold) : threshold_(centimetersThreshold) {}

  void Update(const GesturePointers& pointers);
  // Forgets the pair, sets DeltaScale to 0 and the state to Possible.
  void Reset();

  float CentimetersThreshold() const { return threshold_; }
  // The last change of the pair's distance, in inches, measured per update while Executing: positive
  // when the fingers spread. It keeps its value when the gesture ends.
  float DeltaScale() const { return deltaScale_; }
  const std::shared_ptr<GesturePointerData>& FirstPointer() const { return first_; }
  const std::shared_ptr<GesturePointerData>& SecondPointer() const { return second_; }

  void AddOnStateUpdatedListener(engine::Listener<ScaleGestureRecognizer&> listener) {
    onStateUpdated_.Connect(std::move(listener));
  }
  void RemoveOnStateUpdatedListener(const engine::Listener<ScaleGestureRecognizer&>& listener) {
    onStateUpdated_.Disconnect(listener);
  }
  void RemoveAllOnStateUpdatedListeners() { onStateUpdated_.Clear(); }

 private:
  void NotifyStateUpdated() override { onStateUpdated_.Emit(*this); }
  bool FindPair(const GesturePointers& pointers);

  float threshold_;
  float deltaScale_ = 0.0F;
  std::shared_ptr<GesturePointerData> first_;
  std::shared_ptr<GesturePointerData> second_;
  engine::Signal<ScaleGestureRecognizer&> onStateUpdated_;
};

}  // namespace Quarnel::Pellion
