// The scene handlers against a real animator: triggers, clip events relayed by name, the phases they
// announce, and cancellation.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Node.h"
#include "scenes/DioramaActionHandler.h"
#include "scenes/SimpleElementStateHandler.h"
#include "scenes/ui/ButtonElementStateHandler.h"
#include "utils/helpers/Helpers.h"

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion::Scenes;
using Quarnel::Foundation::Utils::AnimationEventNotifier;
using Quarnel::Foundation::Utils::EventNotifier;

// A state per trigger; `closing` clips end with the event of that name after `seconds`.
std::shared_ptr<engine::AnimatorController> Controller(const std::vector<std::pair<std::string, std::string>>& states,
                                                       float seconds = 0.1F) {
  // Builds a controller in which a state, its clip and its trigger share one name, so a test can
  // tell from the current state which trigger a handler fired. Rest is the one state that no
  // trigger leads to.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState({"Rest", std::make_shared<engine::AnimationClip>("Rest", 0.05F)});
  for (const auto& [trigger, closing] : states) {
    // Only Idle loops, and its clip lasts one second, so its normalized time equals seconds: an
    // offset of 0.37 stands 0.37 s into the clip.
    const bool loops = trigger == "Idle";
    auto clip = std::make_shared<engine::AnimationClip>(trigger, loops ? 1.0F : seconds, loops);
    // The event sits at the very end of the clip and carries the closing name as its argument. An
    // empty name leaves the clip without an event, so a handler waiting on it can be released only
    // by cancellation or destruction.
    if (!closing.empty()) clip->AddEvent(clip->Length(), "Animator_OnEvent", closing);
    controller->AddState({trigger, clip, 1, loops ? "IdleOffset" : ""});
    controller->AddTrigger(trigger).AddTransition({"", trigger, trigger});
  }
  controller->AddFloat("IdleOffset");
  return controller;
}

// Builds each handler on a node of its own and gathers the notices of all of them in one list. A
// test that makes two handlers has to allow for what the first one left there.
class StateHandlersTest : public enginetest::EngineTest {
 protected:
  template <class H>
  H& Make(std::shared_ptr<engine::AnimatorController> controller, bool relay = true) {
    engine::Node* node = engine::Node::Create("Handler");
    node->SetActive(false);  // fields first, as a template sets them, then awake
    auto* handler = node->AddComponent<H>();
    // A null controller leaves the node with no Animator and the handler's field unset, which is
    // how the tests ask for the path without animation.
    if (controller) {
      auto* animator = node->AddComponent<engine::Animator>();
      animator->SetController(std::move(controller));
      handler->animator = animator;
    }
    // Clip events reach the handler by name through this component on the animator's node. Without
    // it the handler has a trigger to fire but no way to hear the clip end.
    if (relay) handler->animationEvents = node->AddComponent<AnimationEventNotifier>();
    auto* notices = node->AddComponent<EventNotifier>();
    notices->OnEvent.Connect(this, &StateHandlersTest::Heard);
    handler->selfNotifier = notices;
    node->SetActive(true);
    Frame();
    return *handler;
  }
  void Heard(const std::string& name) { heard.push_back(name); }
  // Frames until the task ends; how many it took.
  int RunToEnd(engine::Task<>& task) {
    // The limit of 200 frames turns a wait that never ends into a failed check instead of a hung
    // test. A task that is already done gives 0.
    int frames = 0;
    while (!task.IsDone() && frames < 200) {
      Frame();
      ++frames;
    }
    EXPECT_TRUE(task.IsSucceeded());
    return frames;
  }

  std::vector<std::string> heard;
};

// The second half runs on the same handler, so the list of notices grows and shows the order of
// all four phases.
TEST_F(StateHandlersTest, ShowAndHideWaitForTheirClipEventsAndAnnounceEachPhase) {
  auto& handler = Make<SimpleElementStateHandler>(Controller({{"Show", "shown"}, {"Hide", "hidden"}}));
  auto show = handler.Show({});
  EXPECT_EQ(handler.GetViewState(), SimpleElementStateHandler::ViewState::Showing);
  const int frames = RunToEnd(show);
  // A 0.1 s clip: its event arrives in the seventh frame, the task sees it one frame later.
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(heard, (std::vector<std::string>{"showing", "shown"}));
  auto hide = handler.Hide({});
  RunToEnd(hide);
  EXPECT_EQ(heard, (std::vector<std::string>{"showing", "shown", "hiding", "hidden"}));
  EXPECT_TRUE(handler.GetNode().ActiveSelf());  // an animated hide leaves the object to its clip
}

// Neither clip has an event, so nothing but the cancelled token can end these waits. In both cases
// the task still ends as succeeded, which RunToEnd checks; the difference is in the notices, where
// a cancelled show never claims "shown" while a cancelled hide does report "hidden".
TEST_F(StateHandlersTest, ACancelledShowSkipsItsClosingNoticeAndACancelledHideStillSendsIt) {
  auto& handler = Make<SimpleElementStateHandler>(Controller({{"Show", ""}, {"Hide", ""}}));
  engine::CancellationTokenSource source;
  auto show = handler.Show(source.Token());
  Frame(3);
  source.Cancel();
  RunToEnd(show);
  EXPECT_EQ(heard, (std::vector<std::string>{"showing"}));

  engine::CancellationTokenSource second;
  auto hide = handler.Hide(second.Token());
  Frame(3);
  second.Cancel();
  RunToEnd(hide);
  EXPECT_EQ(heard, (std::vector<std::string>{"showing", "hiding", "hidden"}));
  EXPECT_TRUE(handler.GetNode().ActiveSelf());
}

TEST_F(StateHandlersTest, DestroyingTheHandlerEndsItsWait) {
  auto& handler = Make<SimpleElementStateHandler>(Controller({{"Show", ""}}));
  auto show = handler.Show({});
  // The clip has no event and the token is an empty one, so destruction alone can finish the task.
  // The handler reference must not be used from here on; only the task and the list are.
  engine::Destroy(&handler.GetNode());
  RunToEnd(show);
  EXPECT_EQ(heard, (std::vector<std::string>{"showing"}));
}

TEST_F(StateHandlersTest, WithoutAnAnimatorAnElementHandlerDoesNothingAndAButtonVisualShowsAtOnce) {
  auto& element = Make<SimpleElementStateHandler>(nullptr);
  // Switched off first, so that the checks can tell a Show that activates the node from one that
  // leaves it alone.
  element.GetNode().SetActive(false);
  auto show = element.Show({});
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_FALSE(element.GetNode().ActiveSelf());
  EXPECT_TRUE(heard.empty());

  auto& visual = Make<UI::ButtonElementStateHandler>(nullptr);
  visual.GetNode().SetActive(false);
  auto shown = visual.Show({});
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_TRUE(visual.GetNode().ActiveSelf());
  // The list holds only the button visual's notices, because the element handler before it
  // announced nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"showing", "shown"}));
}

TEST_F(StateHandlersTest, WithoutTheTriggerOrTheRelayTheImmediatePathIsTaken) {
  // No "Hide" trigger: the hide deactivates the object at once.
  auto& noTrigger = Make<SimpleElementStateHandler>(Controller({{"Show", "shown"}}));
  // The controller knows "Show" only. The task is done when Hide returns, with no frame run in
  // between.
  auto hide = noTrigger.Hide({});
  EXPECT_TRUE(hide.IsSucceeded());
  EXPECT_FALSE(noTrigger.GetNode().ActiveSelf());
  EXPECT_EQ(noTrigger.GetViewState(), SimpleElementStateHandler::ViewState::Hidden);
  // No relay: the show cannot hear its clip, so it counts as shown at once.
  auto& noRelay = Make<SimpleElementStateHandler>(Controller({{"Show", "shown"}}), false);
  auto show = noRelay.Show({});
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_EQ(noRelay.GetViewState(), SimpleElementStateHandler::ViewState::Shown);
}

TEST_F(StateHandlersTest, IdleSetsItsOffsetBeforeItsTriggerAndPrepareHideOnlyAnnounces) {
  auto& handler = Make<SimpleElementStateHandler>(Controller({{"Idle", ""}}));
  // The state reads its offset as it is entered, so the float has to be in place before the
  // trigger fires. Entered at 0, the clip would stand near 0.017 after a frame instead of near
  // 0.387.
  handler.Idle(0.37F);
  Frame();
  auto* animator = handler.animator.Get();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetFloat("IdleOffset"), 0.37F);
  // Entered at its offset, then one frame on.
  EXPECT_NEAR(animator->NormalizedTime(), 0.37F + 1.0F / 60, 0.02F);
  handler.PrepareHide();
  EXPECT_EQ(heard, (std::vector<std::string>{"idle", "preparing_to_hide"}));
  // Preparing sends a notice but is no phase of its own, so the view state stays what Idle made
  // it.
  EXPECT_EQ(handler.GetViewState(), SimpleElementStateHandler::ViewState::Idling);
}

TEST_F(StateHandlersTest, ActionHandlersPlayOpenAndCompleteToTheirEvents) {
  auto& handler = Make<DioramaActionHandler>(Controller({{"Open", "open"}, {"Complete", "complete"}}));
  EXPECT_EQ(handler.Actions(), DioramaAction::Complete);  // the default
  auto open = handler.Open({});
  // The same count as for an element's Show, since the clip is as long and the wait works alike.
  EXPECT_EQ(RunToEnd(open), 8);
  auto complete = handler.Complete({});
  RunToEnd(complete);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "open", "completing", "complete"}));
  EXPECT_EQ(handler.GetViewState(), DioramaActionHandler::ViewState::Complete);

  auto& silent = Make<DioramaActionHandler>(nullptr);
  // Emptied because the first handler's four notices are in the shared list, and the check below
  // is that this one adds none.
  heard.clear();
  auto nothing = silent.Open({});
  EXPECT_TRUE(nothing.IsSucceeded());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
