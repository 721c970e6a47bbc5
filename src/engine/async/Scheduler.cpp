/*
 * Holds suspended coroutines in three queues and resumes them at two points of a frame. Awaiting
 * posts a Wait with the coroutine handle, the token and a pointer to the awaiter's flag; resuming
 * sets that flag, which await_resume turns into CancelledError inside the coroutine. Schedulers
 * nest: a new one becomes current and its destructor restores the one before.
 */
#include "engine/async/Scheduler.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Scheduler* current = nullptr;
}

Scheduler::Scheduler() : previous_(current) { current = this; }

Scheduler::~Scheduler() {
  // Runs while this scheduler is still current, because resumed tasks may wait again and post to
  // Current().
  Shutdown();
  current = previous_;
}

Scheduler& Scheduler::Current() {
  if (current == nullptr) throw std::logic_error("No engine is running");
  return *current;
}

Scheduler* Scheduler::TryCurrent() { return current; }

void Scheduler::Resume(Wait& wait, bool cancelled) {
  // Written before resuming, since await_resume reads it as soon as the coroutine continues.
  if (wait.cancelled != nullptr) *wait.cancelled = cancelled;
  try {
    wait.handle.resume();
  } catch (...) {
    // Caught here so that the rest of the batch still gets its turn.
    log::CurrentException("Resumed task");
  }
}

void Scheduler::PostNextFrame(Wait wait) { nextFrame_.push_back(std::move(wait)); }
void Scheduler::PostEndOfFrame(Wait wait) { endOfFrame_.push_back(std::move(wait)); }
void Scheduler::PostDelay(Wait wait) { delays_.push_back(std::move(wait)); }

void Scheduler::ResumeWaiting() {
  ++frame_;
  // Taken out first, so that a task that waits again while being resumed lands in the next frame's
  // queue and not in this loop.
  auto batch = std::move(nextFrame_);
  nextFrame_.clear();
  for (auto& wait : batch) Resume(wait, wait.token.IsCancellationRequested() || shuttingDown_);

  // Due delays in order of their due time, then of posting.
  std::vector<Wait> due;
  std::vector<Wait> waiting;
  for (auto& wait : delays_) {
    const bool ready = wait.due <= now_ || wait.token.IsCancellationRequested() || shuttingDown_;
    (ready ? due : waiting).push_back(std::move(wait));
  }
  // Stored back before anything is resumed, so that delays posted by the resumed tasks are added
  // to this list and not overwritten.
  delays_ = std::move(waiting);
  std::ranges::sort(due, [](const Wait& a, const Wait& b) { return a.due < b.due; });
  // A wait that is not yet due got here by cancellation or shutdown, so it counts as cancelled. In
  // a shutdown at time 10, a delay due at 12 is cancelled and one due at 9 ends normally, unless
  // its token was cancelled.
  for (auto& wait : due) Resume(wait, wait.token.IsCancellationRequested() || wait.due > now_);
}

void Scheduler::ResumeEndOfFrame() {
  auto batch = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& wait : batch) Resume(wait, wait.token.IsCancellationRequested() || shuttingDown_);
}

void Scheduler::Shutdown() {
  shuttingDown_ = true;
  // Cancelled tasks may wait again as they wind up, hence several rounds; the limit stops tasks
  // that would do so forever.
  for (int round = 0; round < 64 && PendingCount() > 0; ++round) {
    ResumeWaiting();
    ResumeEndOfFrame();
  }
  if (PendingCount() > 0) log::Error("{} tasks kept waiting through shutdown", PendingCount());
  nextFrame_.clear();
  endOfFrame_.clear();
  delays_.clear();
  shuttingDown_ = false;
}

std::size_t Scheduler::PendingCount() const { return nextFrame_.size() + endOfFrame_.size() + delays_.size(); }

double Scheduler::NextDeadline() const {
  // Negative stands for no pending delay, both in the loop and for the caller.
  double best = -1;
  for (const auto& wait : delays_) {
    if (best < 0 || wait.due < best) best = wait.due;
  }
  return best;
}

namespace detail {

// Even a delay of zero or an already cancelled token suspends, and continues only from its queue.
bool WaitAwaiter::await_ready() const noexcept { return false; }

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
  auto& scheduler = Scheduler::Current();
  // The flag's address stays valid because the awaiter lives in the suspended coroutine's frame.
  Scheduler::Wait wait{handle, token, 0, &cancelled};
  switch (kind) {
    case Kind::NextFrame:
      scheduler.PostNextFrame(std::move(wait));
      break;
    case Kind::EndOfFrame:
      scheduler.PostEndOfFrame(std::move(wait));
      break;
    case Kind::Delay:
      wait.due = scheduler.Now() + seconds;
      scheduler.PostDelay(std::move(wait));
      break;
  }
}

void WaitAwaiter::await_resume() const {
  if (cancelled) throw CancelledError{};
}

}  // namespace detail
}  // namespace engine
