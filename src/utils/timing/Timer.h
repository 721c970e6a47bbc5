#pragma once
// A stopwatch with a duration, stepped in scaled time while active. It completes once when the elapsed
// time reaches the duration (set to exactly the duration) and stays active after that; OnComplete is not
// raised again until Begin or Reset.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <chrono>
#include <string>

namespace Quarnel::Foundation::Utils {

class Timer final : public engine::Component {
 public:
  using Span = std::chrono::duration<double>;

  // A persistent node with that name carrying a new timer.
  static Timer* CreateTimer(const std::string& name);

  void Begin();
  void Reset();
  void Continue();
  void Pause() { isActive_ = false; }
  void Stop() { isActive_ = false; }
  void Complete();
  // Steps the timer by `deltaSeconds` (the frame's update does this with the scaled delta).
  void Advance(float deltaSeconds);

  float TimePassed() const { return timer; }
  float TimeLeft() const { return duration_ - timer; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  Span TimePassedSpan() const { return Span(TimePassed()); }
  Span TimeLeftSpan() const { return Span(TimeLeft()); }
  Span DurationSpan() const { return Span(duration_); }
  bool IsActive() const { return isActive_; }
  bool IsCompleted() const { return isCompleted_; }

  engine::Signal<> OnComplete;

 protected:
  void Update() override;

 private:
  float timer = 0;
  float duration_ = 0;
  bool isActive_ = false;
  bool isCompleted_ = false;
};

}  // namespace Quarnel::Foundation::Utils
