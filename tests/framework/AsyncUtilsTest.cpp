/*
 * Checks how asynchronous work is cancelled with its owner, how fire-and-forget tasks report
 * errors, when a loading operation counts as complete, and how a timer completes. The scheduler
 * moves only when a test calls RunUntil, so the order of cancelling, ticking and resuming is fixed
 * by the test. The global cancellation source outlives a test and is reset after those that use
 * the fixture.
 */
#include "engine/async/Scheduler.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "testkit/LogCapture.h"
#include "utils/async/AsyncTracker.h"
#include "utils/async/TaskExtensions.h"
#include "utils/timing/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {
using namespace Quarnel::Foundation::Utils;

// A component-like owner whose named operation waits and then writes into the owner.
struct Owner {
  AsyncTracker tracker;
  int loaded = 0;

  // The token is a parameter, so the coroutine frame keeps it and does not go back to the tracker
  // for it. Until the wait has ended normally, self is not touched.
  static engine::Task<> Load(Owner* self, engine::CancellationToken token) {
    // A cancelled wait leaves by exception, which skips the write below.
    co_await engine::Delay(10, token);
    ++self->loaded;  // must never run once the owner is gone
  }
  // Asking for "load" again cancels the source handed out earlier under that name, so at most one
  // load can reach its write.
  engine::Task<> StartLoad() { return Load(this, tracker.TrackUniqueOperation("load")->Token()); }
};

class AsyncUtilsTest : public testing::Test {
 protected:
  void TearDown() override { EngineCancellationTokenSource::ResetGlobal(); }
  // Time moves first and waiting coroutines resume second, so a wait that falls due at this time
  // ends within the same call.
  void RunUntil(double seconds) {
    scheduler.Tick(seconds);
    scheduler.ResumeWaiting();
  }
  engine::Scheduler scheduler;
};

// The load waits for 10 and time goes to 20. Without the cancellation it would be due, and would
// write into the freed owner.
TEST_F(AsyncUtilsTest, DisposingTheTrackerCancelsWaitsSoThatTheyNeverResumeOnTheirOwner) {
  auto owner = std::make_unique<Owner>();
  auto load = owner->StartLoad();
  owner.reset();  // the owner's destruction disposes its tracker
  RunUntil(20);
  EXPECT_TRUE(load.IsCancelled());
}

TEST_F(AsyncUtilsTest, AUniqueOperationCancelsTheEarlierOneOfItsName) {
  Owner owner;
  auto first = owner.StartLoad();
  auto second = owner.StartLoad();
  auto other = owner.tracker.TrackOperation("other");
  // No time passes here; the call lets the cancelled first load run to its end while the second
  // keeps waiting.
  RunUntil(0);
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_FALSE(second.IsDone());
  RunUntil(10);
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_EQ(owner.loaded, 1);
  EXPECT_FALSE(other->IsCancellationRequested());
  // Disposing ends the tracking without signalling the token, and the name then yields an empty
  // token.
  other->Dispose();  // leaves the tracker, not cancelled
  EXPECT_FALSE(other->IsCancellationRequested());
  EXPECT_TRUE(owner.tracker.GetToken("other").empty());
}

// Cancelling "b" leaves its sibling "a" alone, while cancelling the global source reaches "a"
// through the link it was given at creation.
TEST_F(AsyncUtilsTest, TrackedSourcesFollowTheTokensTheyAreLinkedTo) {
  AsyncTracker tracker;
  auto linked = tracker.TrackOperation("a", {EngineCancellationTokenSource::GlobalToken()});
  auto own = tracker.TrackOperation("b");
  own->Cancel();
  EXPECT_FALSE(linked->IsCancellationRequested());
  EXPECT_TRUE(own->IsCancellationRequested());
  EngineCancellationTokenSource::CancelGlobal();
  EXPECT_TRUE(linked->IsCancellationRequested());
}

// Suspends for a frame first, so the failure comes after the logging wrapper has taken over the
// task, not while it is being created.
engine::Task<> Fails() {
  co_await engine::NextFrame();
  throw std::runtime_error("broken");
}
engine::Task<> Cancelled() {
  co_await engine::NextFrame();
  throw engine::CancelledError{};
}

// The wrapper's task succeeds whatever happened inside, so the log is the place where a failure
// shows. Of the three, the quiet cancellation leaves no entry; the loud one and the real failure
// give two, in the order they were started.
TEST_F(AsyncUtilsTest, FireAndForgetLogsFailuresAndCancellationsOnlyWhenAsked) {
  auto quiet = TaskExtensions::ApplyExceptionEngineLogger(Cancelled(), false);
  auto loud = TaskExtensions::ApplyExceptionEngineLogger(Cancelled(), true);
  auto failed = TaskExtensions::ApplyExceptionEngineLogger(Fails(), false);
  RunUntil(0);
  EXPECT_TRUE(quiet.IsSucceeded() && loud.IsSucceeded() && failed.IsSucceeded());
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_NE(errors[0].find("Task cancelled"), std::string::npos);
  EXPECT_NE(errors[1].find("broken"), std::string::npos);
}

// With activation held back (second argument false), 0.9 is complete and 0.89 is not. With
// activation allowed, 0.95 is still unfinished, and the done flag counts even at progress 0.
TEST(AsyncOperationExtensionsTest, HeldBackActivationCountsAsCompleteFromNinetyPercent) {
  EXPECT_TRUE(AsyncOperationExtensions::IsComplete(false, false, 0.9F));
  EXPECT_FALSE(AsyncOperationExtensions::IsComplete(false, false, 0.89F));
  EXPECT_FALSE(AsyncOperationExtensions::IsComplete(false, true, 0.95F));
  EXPECT_TRUE(AsyncOperationExtensions::IsComplete(true, true, 0));
  EXPECT_EQ(EngineAsyncOperationStatusExtensions::ToExtendedStatus(engine::AsyncStatus::None),
            AsyncOperationStatus::Failed);
}

TEST(TimerTest, CompletesOnceAtExactlyItsDuration) {
  auto timer = std::make_shared<Timer>();
  int completed = 0;
  float passedAtCompletion = 0;
  // Captures the timer by reference; a captured shared_ptr copy would make the timer own itself
  // through its own handler.
  timer->OnComplete.Add([&] {
    ++completed;
    passedAtCompletion = timer->TimePassed();
  });
  timer->SetDuration(3);
  timer->Begin();
  for (int frame = 1; frame <= 2; ++frame) timer->Advance(1);
  EXPECT_EQ(completed, 0);
  // The steps add up to 3.5, but the handler sees exactly 3 and the extra 0.5 is dropped: the next
  // Advance(1) gives 4, not 4.5.
  timer->Advance(1.5F);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(passedAtCompletion, 3);
  timer->Advance(1);
  // The timer has already completed, so this does not call the handler a second time. It takes the
  // Reset below to arm it again.
  timer->Complete();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(timer->IsActive());
  EXPECT_EQ(timer->TimePassed(), 4);
  timer->Pause();
  timer->Advance(1);
  EXPECT_EQ(timer->TimePassed(), 4);
  timer->Reset();
  timer->Complete();  // inactive, yet completes at once
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(timer->IsActive());
}

}  // namespace
