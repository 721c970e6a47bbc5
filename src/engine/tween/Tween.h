#pragma once
// A tween changes a value over time: after its delay it starts (reading its start value), then each
// frame of the "tweens" step sets the value for the eased time, loop after loop, and completes.
//
// Contracts:
// - A tween whose target (an Object) is destroyed stops silently: no further sets, no callbacks.
// - A completed or killed tween is dropped by the runner; Kill(true) jumps to the end first.
// - Tweens use scaled time unless SetUnscaled(true).
// - A callback or setter that throws is logged and its tween killed; the frame goes on.
#include "engine/animation/Curve.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;
class Tweens;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr int Infinite = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // A keyed curve over normalised time 0 to 1 in place of an ease.
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  // `loops` plays in all (1 by default); Infinite repeats until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaled(bool unscaled);
  Tween& SetTarget(const Object& target);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);

  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  // Ends it now; with `complete`, jumps to the end and calls OnComplete first.
  void Kill(bool complete = false);

  bool IsActive() const { return !killed_ && !completed_; }
  bool IsPlaying() const { return playing_ && IsActive(); }
  bool IsComplete() const { return completed_; }
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  // Delay plus every loop; a very large number for infinite loops.
  float FullDuration() const;
  float Elapsed() const { return elapsed_; }
  const void* TargetKey() const { return targetKey_; }
  // False once a target was set and has been destroyed.
  bool TargetAlive() const;

  // Ends when the tween completes or is killed; `token` ends it early with CancelledError.
  Task<> Completion(CancellationToken token = {});

 protected:
  explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

  // The delay is over for the first time: read start values.
  virtual void Begin() {}
  // Shows the state at `loopTime` (0 to Duration(), already mirrored for yoyo) of loop `loopIndex`.
  virtual void Render(float loopTime, int loopIndex) = 0;
  float Eased(float loopTime) const;
  void SetDuration(float duration) { duration_ = duration; }

 private:
  friend class Sequence;
  friend class Tweens;

  // Shows the state at `time` seconds since it was made (delay included); true once complete.
  bool Goto(float time);
  // The runner's step: false when the tween should be dropped.
  bool Advance(float scaledDelta, float unscaledDelta);
  void Finish();

  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  std::optional<Curve> curve_;
  std::weak_ptr<const Object> target_;
  const void* targetKey_ = nullptr;
  Callback onStart_;
  Callback onUpdate_;
  Callback onComplete_;
  bool unscaled_ = false;
  bool playing_ = true;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

// Eases a value of type T (float, glm vectors, glm quaternions) from its start to its end.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  // The start is read from `getter` when the delay is over.
  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  ValueTween(T start, T end, float duration, Setter setter)
      : Tween(duration), setter_(std::move(setter)), start_(start), end_(end) {}

  // The end is taken as an offset from the start.
  ValueTween& SetRelative() {
    relative_ = true;
    return *this;
  }
  const T& Start() const { return start_; }
  const T& End() const { return end_; }

 protected:
  void Begin() override {
    if (getter_) start_ = getter_();
    if (relative_) end_ = start_ + end_;
  }
  void Render(float loopTime, int /*loopIndex*/) override { setter_(Lerp(start_, end_, Eased(loopTime))); }

 private:
  static T Lerp(const T& a, const T& b, float t);

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  bool relative_ = false;
};

}  // namespace engine

#include <glm/gtc/quaternion.hpp>

template <class T>
T engine::ValueTween<T>::Lerp(const T& a, const T& b, float t) {
  if constexpr (std::is_same_v<T, glm::quat>) {
    return glm::slerp(a, b, t);
  } else {
    return a + ((b - a) * t);
  }
}
