/*
 * Drives scripted animations and tween chains through a real engine whose clock moves only when a
 * test says so. Frames advances the clock and steps the engine, while animations made by the
 * fixture log their state changes as text, so tests can compare the exact order of events across
 * several animations.
 */
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "utils/animation/ScriptedAnimation.h"
#include "utils/animation/TweenChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace Quarnel::Foundation::Utils;
using S = ScriptedAnimationState;

class StepClock final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class AnimationTest : public testing::Test {
 protected:
  AnimationTest() : engine_(engine::Device{.clock = &clock_}) {}
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the step, so the engine sees the new time within that same step.
      clock_.seconds += seconds;
      engine_.Step();
    }
  }
  ScriptedAnimationBehaviour* Animation(const std::string& id) {
    auto* animation = engine::Node::Create(id)->AddComponent<ScriptedAnimationBehaviour>();
    animation->SetID(id);
    // Entries read "id:number", where 0 is None, 1 Complete, 2 Paused and 3 Playing.
    animation->OnStateChanged().Add(
        [this, id](S state) { changes.push_back(id + ":" + std::to_string(static_cast<int>(state))); });
    return animation;
  }
  // Must stay declared before engine_, which holds its address: members are built in this order
  // and destroyed in reverse, so the clock outlives the engine.
  StepClock clock_;
  engine::Engine engine_;
  std::vector<std::string> changes;
};

TEST_F(AnimationTest, StatesChangeOnlyWhenTheyDiffer) {
  auto* a = Animation("a");
  a->Play();
  a->Play();
  a->Complete();
  a->Pause();  // a completed animation stays complete
  EXPECT_EQ(a->State(), S::Complete);
  // Four calls leave two entries: the second Play and the late Pause change nothing and so notify
  // nobody.
  EXPECT_EQ(changes, (std::vector<std::string>{"a:3", "a:1"}));
}

TEST_F(AnimationTest, TheControllerPlaysByIdRestartingFromNone) {
  auto* first = Animation("pulse");
  auto* second = Animation("pulse");
  auto* other = Animation("wave");
  auto* controller = engine::Node::Create("views")->AddComponent<ScriptedAnimationsControllerBehaviour>();
  // The null entry must be skipped, and the repeated ID makes the later animation replace the
  // earlier one in the lookup.
  controller->_animations = {first, nullptr, second, other};
  other->Play();
  changes.clear();

  EXPECT_EQ(controller->Play("missing"), nullptr);
  EXPECT_EQ(controller->PlayExclusive("pulse"), second);  // the later of two with one ID
  // Pausing every animation of the lookup pauses the idle one too; the hidden first one is not in it.
  EXPECT_EQ(changes, (std::vector<std::string>{"pulse:2", "wave:2", "pulse:0", "pulse:3"}));
  second->Complete();
  changes.clear();
  controller->Play("pulse");
  // Replaying passes through None first, which is how a completed animation gets to start again.
  EXPECT_EQ(changes, (std::vector<std::string>{"pulse:0", "pulse:3"}));
  controller->Pause("pulse");
  // Without an ID this resumes whatever is paused: "pulse" from the line before, and "wave" from
  // PlayExclusive earlier.
  controller->Continue();
  EXPECT_EQ(other->State(), S::Playing);
  EXPECT_EQ(second->State(), S::Playing);
  EXPECT_EQ(first->State(), S::None);
}

TEST_F(AnimationTest, WaitStateEndsOnTheStateOrWithItsAnimation) {
  auto* a = Animation("a");
  a->Complete();
  // The state already holds, so the wait is over without a single frame.
  EXPECT_TRUE(a->WaitState(S::Complete, {}).IsSucceeded());
  a->Play();
  auto completed = a->WaitState(S::Complete, {});
  auto destroyed = a->WaitState(S::Paused, {});
  Frames(2);
  EXPECT_FALSE(completed.IsDone());
  a->Complete();
  Frames(1);
  EXPECT_TRUE(completed.IsSucceeded());
  EXPECT_FALSE(destroyed.IsDone());
  // Paused never comes, so only the animation's end can finish this wait, and it counts as
  // success. The pointer must not be used from here on.
  engine::Destroy(a);
  Frames(2);
  EXPECT_TRUE(destroyed.IsSucceeded());
}

TEST_F(AnimationTest, AChainPlaysItsTweensOneAfterAnother) {
  TweenChain chain;
  std::vector<std::pair<int, float>> seen;
  for (int i = 0; i < 3; ++i) {
    chain.AddAndPlay(
        engine::tween::FromTo<float>(0, 1, 0.25F, [&seen, i](const float& v) { seen.emplace_back(i, v); }));
  }
  EXPECT_TRUE(chain.IsRunning());
  // Three tweens of 0.25 s need 0.75 s in a row; 20 frames of 0.05 s give a full second.
  Frames(20, 0.05);
  EXPECT_FALSE(chain.IsRunning());
  ASSERT_FALSE(seen.empty());
  // Each tween ends before the next begins.
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_LE(seen[k - 1].first, seen[k].first);
  EXPECT_EQ(seen.back(), (std::pair<int, float>{2, 1.0F}));

  seen.clear();
  chain.AddAndPlay(engine::tween::FromTo<float>(0, 1, 0.25F, [&seen](const float& v) { seen.emplace_back(0, v); }));
  chain.AddAndPlay(engine::tween::FromTo<float>(0, 1, 0.25F, [&seen](const float& v) { seen.emplace_back(1, v); }));
  Frames(1, 0.05);
  // Destroyed after 0.05 s, inside the first tween. The second that follows would have been ample
  // for both, so any entry with index 1 means the chain went on.
  chain.Destroy();
  Frames(20, 0.05);
  EXPECT_FALSE(chain.IsRunning());
  for (const auto& [index, value] : seen) EXPECT_EQ(index, 0);
}

}  // namespace
