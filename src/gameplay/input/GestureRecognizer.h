#pragma once
// The state machine that the press, pan and scale recognizers share. A recognizer follows the pointer
// (or pair) it picked and maps that pointer's state onto its own, notifying its listeners on every state
// it sets, also when the state did not change (a moving finger notifies Executing every frame). It never
// resets itself: the board input resets or cancels it.
#include "gameplay/input/GesturePointerData.h"
#include "gameplay/input/GestureTypes.h"

#include <optional>

namespace Quarnel::Pellion {

class GestureRecognizer {
 public:
  GestureRecognizer() = default;
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;
  virtual ~GestureRecognizer() = default;

  GestureState State() const { return state_; }
  // Sets the state and notifies.
  void SetState(GestureState state);
  // False in the final states Ended, Canceled and Failed.
  bool IsRecognitionAvailable() const;
  void Cancel() { SetState(GestureState::Canceled); }

  // The screen density that travel is measured with: the running screen's unless set (0 or less: the
  // screen reports none, and 200 is used).
  float Dpi() const;
  void SetDpi(float dpi) { dpi_ = dpi; }
  // Pixels as inches and as centimetres at that density.
  float PixelsToInches(float pixels) const;
  float PixelsToCentimeters(float pixels) const;

  // The recognizer's state for the state of the pointer it follows; none when it keeps its state (a
  // resting pointer). A pointer canceled before anything began makes the gesture fail.
  static std::optional<GestureState> NextState(GestureState current, GesturePointerState pointer);

 protected:
  // Applies NextState for the followed pointer's state.
  void Follow(GesturePointerState pointer);
  virtual void NotifyStateUpdated() = 0;

 private:
  GestureState state_ = GestureState::Possible;
  std::optional<float> dpi_;
};

}  // namespace Quarnel::Pellion
