/*
 * Runs tweens through a whole engine, frame by frame, and checks their values, callbacks,
 * lifetimes and place in the engine's tween list. A tween starts by itself once made, unless a
 * sequence takes it in and plays it on its own timeline. The frame counts fit steps of 1/60
 * second, so 15 frames make 0.25 seconds; most checks sit a frame or so past a boundary to allow
 * for rounding.
 */
#include "EngineFixture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Node;
namespace tween = engine::tween;

class Tweening : public enginetest::EngineTest {};

// Sets the flag from a coroutine, so it also shows that awaiters are resumed. The flag is held by
// pointer and must outlive the task.
engine::Task<> AwaitTween(std::shared_ptr<engine::Tween> tween, bool* done) {
  co_await tween->Completion();
  *done = true;
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndTheShapesHold) {
  // Relies on InOutBounce being the last enumerator; an ease added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5) << i;
    EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5) << i;
    EXPECT_NEAR(engine::Evaluate(ease, 2), 1, 1e-5) << i;  // clamped
  }
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5F), 0.25F);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5F), 0.75F);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutCubic, 0.5F), 0.5F);
  // The two halves mirror each other around the middle, so f(0.25) equals 1 - f(0.75).
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutSine, 0.25F), 1 - engine::Evaluate(Ease::InOutSine, 0.75F));
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7F), 1);  // overshoots
  EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2F), 0);
  EXPECT_LT(engine::Evaluate(Ease::OutBounce, 0.5F), 1);
}

TEST_F(Tweening, AValueTweenWaitsItsDelayEasesAndCompletesOnceAtItsEnd) {
  // Starts outside the range 0 to 10, so an untouched value can be told from a tween that has
  // written its start.
  float value = -1;
  int completed = 0;
  int started = 0;
  auto made = tween::FromTo<float>(0, 10, 0.5F, [&value](const float& v) { value = v; });
  made->SetEase(Ease::Linear).SetDelay(0.25F).OnStart([&started] { ++started; }).OnComplete([&completed] {
    ++completed;
  });
  Frame(14);
  EXPECT_EQ(value, -1);  // still in its delay
  // 30 frames are 0.5 seconds: 0.25 of delay and half of the 0.5 second run, which gives 5. One
  // frame is worth about 0.33.
  Frame(16);
  EXPECT_NEAR(value, 5, 0.2);
  Frame(16);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(made->IsActive());
  // Further frames must neither repeat the callback nor leave the finished tween in the list.
  Frame(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(GetEngine().GetTweens().Count(), 0U);
}

TEST_F(Tweening, LoopsRestartOrYoyoAndEndlessOnesRunUntilKilled) {
  float yoyo = 0;
  auto back = tween::FromTo<float>(0, 1, 0.25F, [&yoyo](const float& v) { yoyo = v; });
  back->SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
  float endless = 0;
  auto forever = tween::FromTo<float>(0, 1, 0.25F, [&endless](const float& v) { endless = v; });
  forever->SetEase(Ease::Linear).SetLoops(engine::Tween::Infinite);
  Frame(15);
  EXPECT_NEAR(yoyo, 1, 0.07);
  // 23 frames are about 0.383 seconds, or 1.53 loops, so the yoyo has come back to about 0.47.
  Frame(8);
  EXPECT_NEAR(yoyo, 0.5, 0.07);  // on its way back
  // 31 frames are about 2.07 loops: the yoyo is over, while the endless one has begun its third
  // run near 0.07.
  Frame(8);
  EXPECT_EQ(yoyo, 0);  // two yoyo loops end where they began
  EXPECT_TRUE(back->IsComplete());
  EXPECT_TRUE(forever->IsActive());
  EXPECT_LT(endless, 0.5);  // restarted
  forever->Kill();
  // Killing leaves the value where it was, so later frames must not change it.
  const float left = endless;
  Frame(3);
  EXPECT_EQ(endless, left);
  EXPECT_FALSE(forever->IsActive());
}

TEST_F(Tweening, ASequencePlacesTweensIntervalsAndCallbacksOnOneTimeline) {
  Node* node = Node::Create("N");
  std::vector<std::string> events;
  auto sequence = tween::NewSequence();
  auto move = tween::MoveLocal(*node, {1, 0, 0}, 0.25F);
  sequence->Append(move)
      .Join(tween::Scale(*node, {2, 2, 2}, 0.25F))
      .AppendCallback([&events] { events.emplace_back("moved"); })
      .AppendInterval(0.25F)
      .AppendCallback([&events] { events.emplace_back("waited"); });
  sequence->OnComplete([&events] { events.emplace_back("complete"); });
  // The joined scale runs beside the move and adds no time: 0.25 for both plus the 0.25 interval.
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.5F);
  EXPECT_EQ(GetEngine().GetTweens().Count(), 3U);  // until the next step drops the nested ones
  bool moved = false;
  // Awaits the nested move, not the sequence. Its awaiter resumes a frame after the move ends,
  // hence the single Frame() before the check.
  auto awaiting = AwaitTween(move, &moved);
  Frame(16);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 0, 0));
  EXPECT_EQ(node->LocalScale(), glm::vec3(2));
  EXPECT_EQ(events, std::vector<std::string>{"moved"});
  Frame();
  EXPECT_TRUE(moved);  // a nested tween's awaiters hear its end
  Frame(15);
  EXPECT_EQ(events, (std::vector<std::string>{"moved", "waited", "complete"}));
  EXPECT_EQ(GetEngine().GetTweens().Count(), 0U);

  // Paused, it holds still; the tween in it does not run by itself.
  auto paused = tween::NewSequence();
  // Paused before the append, so the nested move has no chance to start; x keeps the 1 left by the
  // first sequence.
  paused->Pause();
  paused->Append(tween::MoveLocal(*node, {5, 0, 0}, 0.1F));
  Frame(10);
  EXPECT_EQ(node->LocalPosition().x, 1);
  paused->Play();
  Frame(10);
  EXPECT_EQ(node->LocalPosition().x, 5);
}

TEST_F(Tweening, ATweenWhoseTargetIsDestroyedStopsSilently) {
  Node* node = Node::Create("N");
  bool completed = false;
  auto move = tween::Move(*node, {3, 0, 0}, 0.5F);
  move->OnComplete([&completed] { completed = true; });
  auto sequence = tween::NewSequence();
  sequence->Append(tween::Scale(*node, {4, 4, 4}, 1));
  Frame(5);
  engine::Destroy(node);
  // 65 frames in all, about 1.08 seconds, outlast both the 0.5 second move and the one second
  // sequence.
  Frame(60);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(move->IsActive());
  EXPECT_TRUE(sequence->IsComplete());  // its nested tween was skipped, the timeline ran out
}

TEST_F(Tweening, ScaledTweensStopAtTimeScaleZeroAndKillByTargetCanComplete) {
  Node* scaled = Node::Create("S");
  Node* unscaled = Node::Create("U");
  tween::MoveLocal(*scaled, {1, 0, 0}, 0.2F);
  tween::MoveLocal(*unscaled, {1, 0, 0}, 0.2F)->SetUnscaled(true);
  GetEngine().GetTime().SetTimeScale(0);
  // 20 frames are 0.33 seconds, longer than either tween, so the scaled one stands still because
  // of the time scale alone.
  Frame(20);
  EXPECT_EQ(scaled->LocalPosition().x, 0);
  EXPECT_EQ(unscaled->LocalPosition().x, 1);
  EXPECT_TRUE(GetEngine().GetTweens().IsTweening(*scaled));
  // The true asks for completion: the node jumps to its end value of 1 instead of staying at 0.
  GetEngine().GetTweens().Kill(*scaled, true);
  EXPECT_EQ(scaled->LocalPosition().x, 1);
  EXPECT_FALSE(GetEngine().GetTweens().IsTweening(*scaled));
}

TEST_F(Tweening, AThrowingSetterIsLoggedAndKillsOnlyItsTween) {
  auto bad = tween::FromTo<float>(0, 1, 1, [](const float& /*v*/) { throw std::runtime_error("bad setter"); });
  float good = 0;
  auto fine = tween::FromTo<float>(0, 1, 0.1F, [&good](const float& v) { good = v; });
  bool done = false;
  auto waiting = AwaitTween(fine, &done);
  // The bad tween would last a second, so a single error after ten frames shows that its setter
  // was not called again. The good one needs six frames, which leaves time for its awaiter.
  Frame(10);
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
  EXPECT_FALSE(bad->IsActive());
  EXPECT_EQ(good, 1);
  EXPECT_TRUE(done);
}

}  // namespace
