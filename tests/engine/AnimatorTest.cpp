/*
 * Drives an Animator frame by frame and checks its state, the values its clips write and the
 * events they send. The fixture builds a screen node with one child panel, a controller with show,
 * hide and idle clips, and a log that collects event arguments. A trigger or Play picks a state,
 * later frames move its clip along, and events crossed on the way land in the log. A frame is 1/60
 * s unless a test gives another length, so half a second is 30 frames.
 */
#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Curve;
using engine::Node;
using engine::Ref;

// Receives the "Notify" events sent on its node and stores their arguments. The list belongs to
// the fixture, so it can still be read after this component is gone, and it must be set before the
// first event.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<std::string>* events = nullptr;
  bool destroyOnShown = false;

 protected:
  void Awake() override {
    RegisterAnimationEvent("Notify", [this](const engine::AnimationEvent& event) {
      events->push_back(event.argument);
      // Destroys the node from inside the animator's own event, as the last thing the handler
      // does.
      if (destroyOnShown && event.argument == "shown") engine::Destroy(&GetNode());
    });
  }
};

// Hidden has no clip and is where the animator starts. A transition with an empty source can be
// taken from any state, and one with an empty trigger is taken when its source's clip has ended,
// as from Show to Idle.
std::shared_ptr<AnimatorController> ShowHideController() {
  auto show = std::make_shared<AnimationClip>("Show", 0.5F);
  // The curve runs from 0 at 0 s to 1 at 0.5 s, so the panel's height tells how far the clip has
  // got.
  show->AddTrack("Panel", engine::property::PositionY(), Curve::Linear(0, 0, 0.5F, 1))
      .AddEvent(0.25F, "Notify", "half")
      .AddEvent(0.5F, "Notify", "shown");
  auto hide = std::make_shared<AnimationClip>("Hide", 0.25F);
  hide->AddTrack("Panel", engine::property::PositionY(), Curve::Linear(0, 1, 0.25F, 0))
      .AddEvent(0.25F, "Notify", "hidden");
  auto idle = std::make_shared<AnimationClip>("Idle", 1, true);
  // An empty path means the animator's own node, so Idle scales the screen and leaves the panel
  // where the clip before it put it.
  idle->AddTrack("", engine::property::Scale(), Curve::Linear(0, 1, 1, 2)).AddEvent(0, "Notify", "idle");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Hidden", nullptr})
      .AddState({"Show", show})
      .AddState({"Hide", hide})
      .AddState({"Idle", idle, 1, "IdleOffset"})
      .AddTrigger("Show")
      .AddTrigger("Hide")
      .AddTrigger("Idle")
      .AddFloat("IdleOffset")
      .AddTransition({"", "Show", "Show"})
      .AddTransition({"", "Hide", "Hide"})
      .AddTransition({"", "Idle", "Idle"})
      .AddTransition({"Show", "Idle", ""});
  return controller;
}

class Animating : public enginetest::EngineTest {
 protected:
  Animating() {
    root = Node::Create("Screen");
    panel = Node::Create("Panel", root);
    animator = root->AddComponent<Animator>();
    log = root->AddComponent<EventLog>();
    log->events = &events;
    animator->SetController(ShowHideController());
  }
  Node* root;
  Node* panel;
  Animator* animator;
  EventLog* log;
  std::vector<std::string> events;
};

TEST_F(Animating, TriggerPlaysTheClipSendsEachEventOnceAndLeavesOnExit) {
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  EXPECT_TRUE(animator->HasParameter("Show", engine::ParameterKind::Trigger));
  EXPECT_FALSE(animator->HasParameter("IdleOffset", engine::ParameterKind::Trigger));
  animator->SetTrigger("Show");
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Show");
  // The frame that takes the trigger enters the clip at time 0 and does not move it on.
  EXPECT_EQ(panel->LocalPosition().y, 0);
  // 15 frames are 0.25 s, half of the clip: height 0.5 and the event at 0.25 s sent.
  Frame(15);
  EXPECT_NEAR(panel->LocalPosition().y, 0.5, 0.05);
  EXPECT_EQ(events, std::vector<std::string>{"half"});
  Frame(15);
  EXPECT_EQ(events, (std::vector<std::string>{"half", "shown"}));
  EXPECT_EQ(panel->LocalPosition().y, 1);
  // The clip's last value is shown for a frame before the exit is taken, and Idle's event at time
  // 0 follows one frame later still.
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Idle");  // the exit transition
  Frame();
  EXPECT_EQ(events.back(), "idle");
}

TEST_F(Animating, AnEndEventArrivesWhenAFrameStepsPastTheEnd) {
  animator->SetTrigger("Hide");
  Frame();
  Frame(1, 1.0);  // one long frame, far past the clip's end
  EXPECT_EQ(events, std::vector<std::string>{"hidden"});
  EXPECT_TRUE(animator->IsStateFinished());
  // Hide has no way out without a trigger, so it stays finished, and its end event must not be
  // sent again.
  Frame(3);
  EXPECT_EQ(events.size(), 1U);

  // Entered at its very end, a clip still sends its end event.
  animator->Play("Hide", 1);
  Frame();
  EXPECT_EQ(events.size(), 2U);
}

TEST_F(Animating, FloatParameterOffsetsTheStateAndUnscaledAnimatorsRunAtScaleZero) {
  // Set before the trigger, because the offset is used on entering the state. Resetting the
  // triggers leaves it alone.
  animator->SetFloat("IdleOffset", 0.37F);
  animator->ResetAllTriggers();
  animator->SetTrigger("Idle");
  Frame();
  EXPECT_NEAR(animator->NormalizedTime(), 0.37, 1e-5);
  // The scale goes from 1 to 2 over the loop, so 0.37 of the way is 1.37.
  EXPECT_NEAR(root->LocalScale().x, 1.37, 1e-5);

  GetEngine().GetTime().SetTimeScale(0);
  Frame(10);
  EXPECT_NEAR(animator->NormalizedTime(), 0.37, 1e-5);
  animator->SetUnscaledTime(true);
  Frame(60);  // a full loop of the looping clip: back where it was
  // The tolerance is a little more than one frame, 1/60 or about 0.017 of the loop.
  EXPECT_NEAR(animator->NormalizedTime(), 0.37, 0.02);
}

TEST_F(Animating, DestroyingTheAnimatorDuringItsOwnEventIsClean) {
  log->destroyOnShown = true;
  // Starts at 0.45 s of 0.5 s, past the "half" event, which is therefore not sent. The end comes
  // about three frames later.
  animator->Play("Show", 0.9F);
  Ref<Node> held = root;
  Frame(6);
  // The reference turns false once its node is gone.
  EXPECT_FALSE(held);
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  EXPECT_EQ(GetEngine().GetAnimators().Count(), 0U);
}

// Hidden and shown again, an animator goes on where it stood: a finished clip stays at its end, one
// cut short ends with its events, a trigger set while hidden is taken once shown, and both ways of
// hiding (the node, the component) keep it.
TEST_F(Animating, HiddenAndShownAgainItGoesOnWhereItStoodAndAnEventWithoutReceiverWarns) {
  animator->SetTrigger("Hide");
  Frame(20);
  EXPECT_EQ(events, std::vector<std::string>{"hidden"});
  root->SetActive(false);
  root->SetActive(true);
  // Back in Hide at its end, not in the starting state, and without a second "hidden".
  Frame(3);
  EXPECT_EQ(animator->CurrentState(), "Hide");
  EXPECT_EQ(panel->LocalPosition().y, 0);
  EXPECT_EQ(events.size(), 1U);

  animator->SetTrigger("Show");
  // One frame to enter and 19 to play, about 0.32 s: past "half" but short of "shown".
  Frame(20);
  root->SetActive(false);
  Frame(30);
  EXPECT_EQ(events, (std::vector<std::string>{"hidden", "half"}));
  root->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Show");
  Frame(20);
  ASSERT_GE(events.size(), 3U);
  // Only the first three are compared, since by now Show has ended and Idle may have added its own
  // event.
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
            (std::vector<std::string>{"hidden", "half", "shown"}));
  EXPECT_EQ(panel->LocalPosition().y, 1);

  animator->SetEnabled(false);
  animator->SetTrigger("Hide");
  Frame(5);
  // The trigger waits while the component is off, and is taken after it is switched on again.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetEnabled(true);
  Frame(20);
  EXPECT_EQ(events.back(), "hidden");
  EXPECT_EQ(panel->LocalPosition().y, 0);

  // A clip of no length still sends its event at time 0. Nothing on its node listens, so a warning
  // naming the event and the node is logged.
  auto lonely = std::make_shared<AnimationClip>("Lonely", 0);
  lonely->AddEvent(0, "Nobody");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Only", lonely});
  Node::Create("Other")->AddComponent<Animator>()->SetController(controller);
  Frame();
  EXPECT_TRUE(testkit::LoggedContains("'Nobody' on 'Other' has no receiver"));
}

}  // namespace
