#pragma once
// The clock of one highlight of a vertex or line view: it runs from 0 to the highlight's duration in
// scaled seconds and then completes, or starts over (a looping highlight), or never ends (the scrolling
// dots). Playing always starts from time 0; a paused clock keeps its time.
#include <limits>

namespace Quarnel::Pellion {

class HighlightClock {
 public:
  enum class Ending { Completes, Loops, Never };
  enum class State { None = 0, Complete = 1, Paused = 2, Playing = 3 };

  static constexpr float kForever = std::numeric_limits<float>::infinity();

  HighlightClock(float duration, Ending ending)
      : duration_(ending == Ending::Never ? kForever : duration), ending_(ending) {}

  void Play() {
    time_ = 0.0F;
    state_ = State::Playing;
  }
  void Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
  }
  // Advances a playing clock; true when the view is to be written at Time() this frame.
  bool Step(float deltaTime);

  float Time() const { return time_; }
  float Duration() const { return duration_; }
  State CurrentState() const { return state_; }

 private:
  float duration_;
  Ending ending_;
  float time_ = 0.0F;
  State state_ = State::None;
};

}  // namespace Quarnel::Pellion
