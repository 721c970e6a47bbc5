// The scene selection scroll of the authored scenes tab: locks, the unlock and completion animations that
// play once, selection, and the visuals shared by two states.
#include "authored/ScenesTabLayout.h"
#include "authored/screens/ScreenTemplates.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ui/UISceneSelectionScroll.h"
#include "scenes/ui/UISceneTab.h"
#include "ui/screens/InfoPopUps.h"
#include "utils/ui/UIScreensBase.h"

#include "ScenesFixture.h"
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using namespace Quarnel::Pellion::Scenes;
using namespace Quarnel::Pellion::Scenes::UI;
using ButtonState = SceneSelectionButtonState;

class SceneSelectionTest : public enginetest::EngineTest {
 protected:
  SceneSelectionTest() {
    engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);
    // Has to be set before Load, which hands the requirements to the content manager. Ocean and
    // forest are lowered to 5 and 10 here.
    world.requirements = {{"farm", 0}, {"ocean", 5}, {"forest", 10}, {"sky", 30}};
    world.Load();
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Authored::RegisterScreenTemplates();
  }
  ~SceneSelectionTest() override {
    EndRun();
    Director::Reset();
  }

  // A fresh tab, as a new menu makes one.
  UISceneSelectionScroll& NewScroll() {
    // Each call builds another menu and leaves the earlier ones in place, so references to older
    // scrolls stay usable. What passes from one scroll to the next is the inventory in world,
    // which is how a test sees a saved state come back.
    engine::Node* canvas = engine::Node::Create("Menu");
    canvas->AddComponent<engine::ui::Canvas>();
    auto& tab = Authored::BuildScenesTab(*canvas);
    tab.GetNode().SetActive(true);  // as the bottom bar opens it
    Frame();
    tab.selectionScroll->Populate();
    return *tab.selectionScroll.Get();
  }
  static UISceneSelectionButton& Button(UISceneSelectionScroll& scroll, std::size_t index) {
    return *scroll.Buttons().at(index).Get();
  }
  void OpenToEnd(UISceneSelectionScroll& scroll) {
    auto open = scroll.Open({});
    // The limit of 120 frames keeps a stuck opening from hanging the test.
    for (int i = 0; i < 120 && !open.IsDone(); ++i) Frame();
    EXPECT_TRUE(open.IsSucceeded());
  }
  ButtonState Saved(const std::string& scene) { return world.inventory->Scenes().GetSelectionButtonState(scene); }

  void Picked(const UISceneSelectionScroll::Descriptor& scene) { picks.push_back(scene->ID()); }
  void Listen(UISceneSelectionScroll& scroll) {
    scroll.OnSceneSelected.Connect(static_cast<SceneSelectionTest*>(this), &SceneSelectionTest::Picked);
  }

  scenestest::ScenesWorld world;
  std::vector<std::string> picks;
};

TEST_F(SceneSelectionTest, ALockedSceneTellsHowManyLevelsAreMissingAndTheOthersOpen) {
  // Seven levels are enough for farm at 0 and ocean at 5, but not for forest at 10 or sky at 30.
  world.CompleteCollection(7);
  auto& scroll = NewScroll();
  OpenToEnd(scroll);
  ASSERT_EQ(scroll.Buttons().size(), 4U);
  EXPECT_EQ(Button(scroll, 0).State(), ButtonState::Unlocked);
  EXPECT_EQ(Button(scroll, 1).State(), ButtonState::Unlocked);
  EXPECT_EQ(Button(scroll, 2).State(), ButtonState::Locked);
  Listen(scroll);

  Button(scroll, 2)._button->OnClick.Emit();
  Frame(30);
  auto* unlock = engine::SceneManager::Current().FindObjectOfType<Quarnel::Pellion::UI::UICompleteToUnlockScreen>();
  ASSERT_NE(unlock, nullptr);
  // Forest needs 10 levels and 7 are done, so the label has to contain the missing 3.
  EXPECT_NE(unlock->label->Text().find('3'), std::string::npos) << unlock->label->Text();
  EXPECT_TRUE(picks.empty());

  Button(scroll, 1)._button->OnClick.Emit();
  EXPECT_EQ(picks, (std::vector<std::string>{"ocean"}));
}

TEST_F(SceneSelectionTest, AnUnlockAndACompletionAnimateOnceAndAreSaved) {
  auto& scroll = NewScroll();
  OpenToEnd(scroll);
  EXPECT_EQ(Saved("farm"), ButtonState::Unlocked);
  EXPECT_EQ(Saved("ocean"), ButtonState::Locked);

  world.CompleteCollection(5);
  world.CompleteInScene("farm", 6);
  auto& again = NewScroll();
  // Five levels already meet the requirement of ocean, but a new button starts from the saved
  // state. The change is left for Open to play.
  EXPECT_EQ(Button(again, 1).State(), ButtonState::Locked);  // as saved, until it opens
  auto& locked = *Button(again, 1)._stateHandlers[0].Get();
  auto& unlocked = *Button(again, 1)._stateHandlers[1].Get();
  auto open = again.Open({});
  Frame(2);
  EXPECT_EQ(locked.GetViewState(), ButtonElementStateHandler::ViewState::Hiding);
  // The locked visual is hidden first and the unlocked one shown after it. Frames 2 and 16 are
  // picked to fall inside each half, so a change to the length of the hide animation can move
  // these checks.
  Frame(14);
  EXPECT_EQ(unlocked.GetViewState(), ButtonElementStateHandler::ViewState::Showing);
  for (int i = 0; i < 120 && !open.IsDone(); ++i) Frame();
  EXPECT_EQ(Saved("farm"), ButtonState::Complete);
  EXPECT_EQ(Saved("ocean"), ButtonState::Unlocked);
  EXPECT_EQ(Button(again, 0)._stateHandlers[1]->GetViewState(), ButtonElementStateHandler::ViewState::Hidden);
  EXPECT_EQ(Button(again, 0)._stateHandlers[2]->GetViewState(), ButtonElementStateHandler::ViewState::Shown);

  // Nothing changed since: the next tab shows the saved states without playing anything.
  auto& third = NewScroll();
  // With nothing to play the opening has to finish within the call, as no frame runs before the
  // check.
  auto quiet = third.Open({});
  EXPECT_TRUE(quiet.IsSucceeded());
  // None means that no animation has touched the visual, while Shown is what it reads after a show
  // has ended.
  EXPECT_EQ(Button(third, 1)._stateHandlers[1]->GetViewState(), ButtonElementStateHandler::ViewState::None);
}

TEST_F(SceneSelectionTest, SelectingScalesTheButtonsAndTheSelectedOneRaisesNothing) {
  world.CompleteCollection(5);
  auto& scroll = NewScroll();
  scroll.SelectDescriptor(world.Scene("farm"));
  EXPECT_EQ(scroll.SelectedDescriptor(), world.Scene("farm"));
  EXPECT_EQ(Button(scroll, 0).GetNode().LocalScale(), glm::vec3(1));
  EXPECT_EQ(Button(scroll, 1).GetNode().LocalScale(), glm::vec3(0.75F));
  scroll.SelectDescriptor(world.Scene("ocean"));
  EXPECT_EQ(Button(scroll, 0).GetNode().LocalScale(), glm::vec3(0.75F));
  EXPECT_EQ(Button(scroll, 1).GetNode().LocalScale(), glm::vec3(1));

  Listen(scroll);
  // Ocean is unlocked but already selected, so the tap raises no pick.
  Button(scroll, 1)._button->OnClick.Emit();
  EXPECT_TRUE(picks.empty());
  // A locked scene stays the selected one, at its small size.
  scroll.SelectDescriptor(world.Scene("sky"));
  // Selecting from code accepts a locked scene, unlike a tap, but only an unlocked one grows to
  // full size.
  EXPECT_EQ(scroll.SelectedDescriptor(), world.Scene("sky"));
  EXPECT_EQ(Button(scroll, 3).GetNode().LocalScale(), glm::vec3(0.75F));
}

TEST_F(SceneSelectionTest, AVisualOfTwoStatesStaysWhenTheButtonMovesBetweenThem) {
  auto& scroll = NewScroll();
  auto& button = Button(scroll, 0);
  engine::Node* shared = engine::Node::Create("Progress", &button.GetNode());
  // The node is inactive until its states are set, so the visual already knows them when it is
  // activated.
  shared->SetActive(false);
  auto* visual = shared->AddComponent<ButtonElementStateHandler>();
  visual->states = ButtonState::Unlocked | ButtonState::Complete;
  shared->SetActive(true);
  button._stateHandlers.emplace_back(visual);
  // The handler was added after the button had been set up, so Initialize runs again with it in
  // the list, starting from Unlocked.
  button.Initialize(world.Scene("farm"), ButtonState::Unlocked);
  world.CompleteInScene("farm", 6);
  auto transit = button.TransitToState(ButtonState::Complete, {});
  for (int i = 0; i < 60 && !transit.IsDone(); ++i) Frame();
  EXPECT_EQ(button.State(), ButtonState::Complete);
  // The visual covers both the old and the new state, so it is neither hidden nor shown again. It
  // stays active and its view state stays None, which a hide followed by a show would have
  // changed.
  EXPECT_EQ(visual->GetViewState(), ButtonElementStateHandler::ViewState::None);
  EXPECT_TRUE(shared->ActiveSelf());
}

}  // namespace
