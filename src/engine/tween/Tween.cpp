/*
 * Runs one tween's life: Advance adds the frame's time, Goto turns the total into a loop and a
 * time within it and calls Render, and Finish marks completion. Kill uses the same Goto and Finish
 * to jump to the end. A tween inside a Sequence gets its time through Goto from there, so Advance
 * refuses it.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  // A curve takes precedence over the ease until SetEase(Ease) clears it.
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? Infinite : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  target_ = target.weak_from_this();
  targetKey_ = &target;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

bool Tween::TargetAlive() const {
  // The raw address tells "no target" from "target gone"; the weak pointer is empty in both cases.
  // It is only compared, never followed.
  if (targetKey_ == nullptr) return true;
  auto target = target_.lock();
  return target && target->IsAlive();
}

float Tween::FullDuration() const {
  if (loops_ == Infinite) return std::numeric_limits<float>::max();
  return delay_ + (duration_ * static_cast<float>(loops_));
}

float Tween::Eased(float loopTime) const {
  // A zero duration shows the end value at once.
  const float t = duration_ > 0 ? loopTime / duration_ : 1.0F;
  return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t);
}

bool Tween::Goto(float time) {
  if (time < delay_) return false;
  if (!begun_) {
    // Set before the calls, so a start that throws or re-enters is not run twice.
    begun_ = true;
    Begin();
    if (onStart_) onStart_();
  }
  const float local = time - delay_;
  const bool infinite = loops_ == Infinite;
  const bool done = !infinite && local >= duration_ * static_cast<float>(loops_);
  int loopIndex = 0;
  float loopTime = duration_;
  // The last loop is shown at its full duration, not as the start of a further loop.
  if (done) {
    loopIndex = loops_ - 1;
  } else if (duration_ > 0) {
    // With a duration of 2 and local 2.5, this is loop 1 at 0.5; a yoyo mirrors that to 1.5. Two
    // yoyo loops therefore end back at the start value.
    loopIndex = static_cast<int>(std::floor(local / duration_));
    loopTime = local - (static_cast<float>(loopIndex) * duration_);
  }
  if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) loopTime = duration_ - loopTime;
  Render(loopTime, loopIndex);
  if (onUpdate_) onUpdate_();
  return done;
}

void Tween::Finish() {
  // OnUpdate may have killed the tween within Goto; OnComplete must not follow then.
  if (completed_ || killed_) return;
  completed_ = true;
  if (onComplete_) onComplete_();
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (killed_ || completed_ || nested_) return false;
  if (!TargetAlive()) {
    killed_ = true;
    return false;
  }
  // A paused tween stays in the runner but gathers no time.
  if (!playing_) return true;
  elapsed_ += unscaled_ ? unscaledDelta : scaledDelta;
  try {
    if (Goto(elapsed_)) Finish();
  } catch (...) {
    log::CurrentException("Tween");
    killed_ = true;
  }
  return IsActive();
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  // Endless loops have no end to jump to, so they are just killed. A tween still in its delay runs
  // Begin and OnStart first.
  if (complete && loops_ != Infinite && TargetAlive()) {
    elapsed_ = FullDuration();
    try {
      Goto(elapsed_);
      Finish();
    } catch (...) {
      log::CurrentException("Tween");
    }
  }
  killed_ = true;
}

namespace {
// Holding the pointer by value keeps the tween alive while the coroutine is suspended. A paused
// tween is still active, so the wait goes on.
Task<> WaitForTween(std::shared_ptr<Tween> tween, CancellationToken token) {
  while (tween->IsActive()) co_await NextFrame(token);
}
}  // namespace

Task<> Tween::Completion(CancellationToken token) { return WaitForTween(shared_from_this(), std::move(token)); }

}  // namespace engine
