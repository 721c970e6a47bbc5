#pragma once
// The main thread's queue of waiting coroutines. One scheduler belongs to one run of the engine; the
// frame loop calls Tick, ResumeWaiting and ResumeEndOfFrame at their places in the frame.
//
// Waits resume with CancelledError when their token is cancelled, and every wait still pending at
// Shutdown resumes with CancelledError too, so that coroutines unwind and release what they hold.
#include "engine/async/Cancellation.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler of the running engine; throws std::logic_error when there is none.
  static Scheduler& Current();
  static Scheduler* TryCurrent();

  // Real time in seconds, as read by the frame loop at the start of the frame.
  void Tick(double realNowSeconds) { now_ = realNowSeconds; }
  double Now() const { return now_; }
  std::uint64_t Frame() const { return frame_; }

  // The frame's "waiting tasks" step: resumes what waited for this frame, then the delays that are due
  // or cancelled. What is posted while this runs waits for the next frame.
  void ResumeWaiting();
  void ResumeEndOfFrame();
  // Resumes every pending wait with CancelledError until none is left (bounded).
  void Shutdown();
  bool ShuttingDown() const { return shuttingDown_; }

  std::size_t PendingCount() const;
  // The earliest due time of a delay, or a negative number when none waits; lets an idle loop sleep.
  double NextDeadline() const;

  struct Wait {
    std::coroutine_handle<> handle;
    CancellationToken token;
    double due = 0;
    bool* cancelled = nullptr;  // set to true when resumed because of cancellation or shutdown
  };
  void PostNextFrame(Wait wait);
  void PostEndOfFrame(Wait wait);
  void PostDelay(Wait wait);

 private:
  static void Resume(Wait& wait, bool cancelled);

  std::deque<Wait> nextFrame_;
  std::deque<Wait> endOfFrame_;
  std::vector<Wait> delays_;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  bool shuttingDown_ = false;
  Scheduler* previous_ = nullptr;
};

namespace detail {
struct WaitAwaiter {
  enum class Kind { NextFrame, EndOfFrame, Delay };
  Kind kind;
  double seconds = 0;
  CancellationToken token;
  bool cancelled = false;

  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const;
};
}  // namespace detail

// Resumes in the next frame's waiting-tasks step. Raises CancelledError if `token` is cancelled by then.
inline detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
  return {detail::WaitAwaiter::Kind::NextFrame, 0, std::move(token)};
}
// Resumes at the end of the current frame.
inline detail::WaitAwaiter EndOfFrame(CancellationToken token = {}) {
  return {detail::WaitAwaiter::Kind::EndOfFrame, 0, std::move(token)};
}
// Real-time delay; ends early with CancelledError when `token` is cancelled.
inline detail::WaitAwaiter Delay(double seconds, CancellationToken token = {}) {
  return {detail::WaitAwaiter::Kind::Delay, seconds, std::move(token)};
}
inline detail::WaitAwaiter DelayMilliseconds(long long ms, CancellationToken token = {}) {
  return Delay(static_cast<double>(ms) / 1000.0, std::move(token));
}

}  // namespace engine
