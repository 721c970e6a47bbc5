/*
 * Drives coroutine tasks by hand through a scheduler and checks when they start, resume, fail, get
 * cancelled and release what they hold. A task runs at the call up to its first wait, then moves
 * on only when RunFrames plays a frame. The awaits are not handed a scheduler, so each test that
 * runs tasks constructs one first. The last two tests need no frames: they cover linked
 * cancellation sources and references to objects that have ended.
 */
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Scheduler;
using engine::Task;

// Tick takes an absolute time, hence Now() plus dt. The three calls keep the order of a real
// frame: clock, waiting coroutines, end of frame.
void RunFrames(Scheduler& scheduler, int frames, double dt = 1.0 / 60) {
  for (int i = 0; i < frames; ++i) {
    scheduler.Tick(scheduler.Now() + dt);
    scheduler.ResumeWaiting();
    scheduler.ResumeEndOfFrame();
  }
}

// With frames = 2 this suspends twice and returns 20, the value the parent prints.
Task<int> AfterFrames(int frames, std::vector<std::string>* trace) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  trace->push_back("child done");
  co_return frames * 10;
}

Task<> Parent(std::vector<std::string>* trace) {
  trace->push_back("parent start");
  const int value = co_await AfterFrames(2, trace);
  trace->push_back("parent got " + std::to_string(value));
}

TEST(Task, StartsAtOnceAndResumesOnlyInTheFrameLoop) {
  Scheduler scheduler;
  std::vector<std::string> trace;
  auto task = Parent(&trace);
  EXPECT_EQ(trace, std::vector<std::string>{"parent start"});
  EXPECT_FALSE(task.IsDone());
  RunFrames(scheduler, 1);
  EXPECT_FALSE(task.IsDone());
  RunFrames(scheduler, 1);
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_EQ(trace.back(), "parent got 20");
}

Task<> WaitDelay(double seconds, CancellationToken token, bool* finished) {
  co_await engine::Delay(seconds, token);
  *finished = true;
}

TEST(Task, DelayUsesTheFrameClockAndEndsEarlyOnCancellation) {
  Scheduler scheduler;
  bool finished = false;
  auto task = WaitDelay(1.0, {}, &finished);
  // Five steps of 0.19 reach 0.95 seconds, just short of the delay; the sixth reaches 1.14.
  RunFrames(scheduler, 5, 0.19);
  EXPECT_FALSE(finished);
  RunFrames(scheduler, 1, 0.19);
  EXPECT_TRUE(finished);

  CancellationTokenSource source;
  bool cancelledFinished = false;
  auto cancelled = WaitDelay(100.0, source.Token(), &cancelledFinished);
  source.Cancel();
  // One short frame cannot use up 100 seconds, so the task can end here only through the
  // cancellation.
  RunFrames(scheduler, 1);
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_FALSE(cancelledFinished);
}

Task<> Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

TEST(Task, DetachedFailureIsLoggedAndCancellationIsNot) {
  Scheduler scheduler;
  Throws().Detach();
  RunFrames(scheduler, 1);
  // Taking the errors also has to empty the log, because the check after the cancellation expects
  // none.
  auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);

  CancellationTokenSource source;
  bool finished = false;
  WaitDelay(5, source.Token(), &finished).Detach();
  source.Cancel();
  RunFrames(scheduler, 1);
  EXPECT_TRUE(testkit::TakeErrors().empty());
}

class Owner : public engine::Object {
 public:
  Task<> Work(std::vector<std::string>* trace) {
    co_await engine::NextFrame();
    trace->push_back(name);  // touches members after the owner was released elsewhere
  }
  std::string name = "owner";
};

TEST(Task, MemberCoroutineKeepsItsOwnersMemoryAlive) {
  Scheduler scheduler;
  std::vector<std::string> trace;
  auto owner = std::make_shared<Owner>();
  std::weak_ptr<Owner> weak = owner;
  auto task = owner->Work(&trace);
  owner.reset();
  // After the reset the suspended coroutine is what keeps the object alive. Finishing the body
  // releases it, even though the task variable still exists.
  EXPECT_FALSE(weak.expired());
  RunFrames(scheduler, 1);
  EXPECT_EQ(trace, std::vector<std::string>{"owner"});
  EXPECT_TRUE(weak.expired());
}

Task<> WaitsForever(bool* unwound) {
  // The loop below never ends, so this destructor can run only when the suspended coroutine itself
  // is destroyed.
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  } guard{unwound};
  for (;;) co_await engine::NextFrame();
}

TEST(Task, ShutdownUnwindsEveryWaitingTask) {
  bool unwound = false;
  {
    // Lives in an inner scope so that its destruction, with the detached task still waiting, comes
    // before the last check.
    Scheduler scheduler;
    WaitsForever(&unwound).Detach();
    RunFrames(scheduler, 3);
    EXPECT_FALSE(unwound);
  }
  EXPECT_TRUE(unwound);
}

TEST(Cancellation, LinkedSourceFollowsAnyParentAndDisposeUnlinks) {
  CancellationTokenSource a;
  CancellationTokenSource b;
  auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
  EXPECT_FALSE(linked.IsCancellationRequested());
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());

  CancellationTokenSource parent;
  auto child = CancellationTokenSource::CreateLinked({parent.Token()});
  child.Dispose();
  parent.Cancel();
  EXPECT_FALSE(child.IsCancellationRequested());

  CancellationTokenSource already;
  already.Cancel();
  // A parent cancelled before the link is made counts as well: the new source starts out
  // cancelled.
  EXPECT_TRUE(CancellationTokenSource::CreateLinked({already.Token()}).IsCancellationRequested());
}

TEST(Ref, TurnsFalseWhenTargetDiesAndThrowsOnUse) {
  auto owner = std::make_shared<Owner>();
  engine::Ref<Owner> ref = owner;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->name, "owner");
  engine::ObjectLifetime::End(*owner);
  EXPECT_FALSE(ref);
  // The shared pointer still holds the memory here, so the throw comes from the ended lifetime and
  // not from a freed object.
  EXPECT_THROW((void)ref->name, engine::DeadRefError);
  owner.reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.TryGet(), nullptr);
}

}  // namespace
