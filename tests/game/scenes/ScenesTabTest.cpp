// The authored scenes tab with the real dioramas: the first opening and its intro, scene switches as fast
// as taps come, failures, and the solve-piece button.
#include "authored/ScenesTabLayout.h"
#include "authored/TutorialTemplates.h"
#include "authored/dioramas/Dioramas.h"
#include "authored/screens/ScreenTemplates.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneDiorama.h"
#include "scenes/ui/UISceneTab.h"
#include "scenes/ui/UIScenesIntroScreen.h"
#include "utils/ui/UIScreensBase.h"

#include "ScenesFixture.h"
#include "engine/EngineFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using namespace Quarnel::Pellion::Scenes;
using namespace Quarnel::Pellion::Scenes::UI;
using ElementState = SceneDioramaElementState;

class ScenesTabTest : public enginetest::EngineTest {
 protected:
  ScenesTabTest() {
    engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);
    world.tutorialHand = true;
    world.Load();
    Authored::RegisterTutorialTemplates();
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Authored::RegisterScreenTemplates();
    Authored::Dioramas::RegisterDioramas();
    engine::Node* canvas = engine::Node::Create("Menu");
    canvas->AddComponent<engine::ui::Canvas>();
    tab = &Authored::BuildScenesTab(*canvas);
    Frame();
    tab->eventNotifier->OnEvent.Connect(this, &ScenesTabTest::Heard);
  }
  ~ScenesTabTest() override {
    EndRun();
    Director::Reset();
  }

  void Heard(const std::string& notice) { notices.push_back(notice); }
  void CompleteIntro() { world.inventory->Scenes().TrackIntroComplete(); }
  // Runs the frames of an opening or switch until the tab has nothing left to do.
  void Settle(int frames = 600) { Frame(frames); }
  UIScenesIntroScreen* Intro() const { return engine::SceneManager::Current().FindObjectOfType<UIScenesIntroScreen>(); }
  std::vector<SceneDiorama*> Dioramas() const {
    return engine::SceneManager::Current().FindObjectsOfType<SceneDiorama>(true);
  }
  std::string Shown() const {
    const auto descriptor = tab->dioramaView->DioramaDescriptor();
    return descriptor ? descriptor->ID() : "";
  }
  UISceneSelectionButton& Button(int index) const {
    return *tab->selectionScroll->Buttons().at(static_cast<std::size_t>(index)).Get();
  }

  scenestest::ScenesWorld world;
  UISceneTab* tab = nullptr;
  std::vector<std::string> notices;
};

TEST_F(ScenesTabTest, TheFirstOpeningShowsTheIntroBlocksTheMenuAndOpensTheDioramaOnceItIsClosed) {
  auto open = tab->Open({});
  Frame(30);
  ASSERT_NE(Intro(), nullptr);
  EXPECT_EQ(notices, (std::vector<std::string>{"input_block"}));
  EXPECT_FALSE(tab->selectionScroll->IsInteractable());
  ASSERT_EQ(Dioramas().size(), 1U);  // loaded meanwhile, not yet shown
  EXPECT_FALSE(Dioramas()[0]->GetNode().ActiveSelf());
  Settle(120);
  EXPECT_EQ(Shown(), "");

  Intro()->Hide();
  Settle();
  EXPECT_TRUE(open.IsSucceeded());
  EXPECT_EQ(Shown(), "farm");
  EXPECT_EQ(world.inventory->Scenes().GetElementState("farm", "cow"), ElementState::Next);
  EXPECT_EQ(tab->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  EXPECT_TRUE(tab->solvePieceButton->_hand);  // the hand points at it while the intro is not done
  EXPECT_FALSE(world.inventory->Scenes().IsIntroComplete());
}

TEST_F(ScenesTabTest, SwitchingScenesAsFastAsTapsAllowLeavesOneDioramaAndNoError) {
  CompleteIntro();
  world.CompleteCollection(30);
  auto open = tab->Open({});
  Frame(3);
  for (const int pick : {1, 0, 1, 2, 3, 1}) {
    Button(pick)._button->OnClick.Emit();
    Frame();
  }
  Settle();
  EXPECT_TRUE(testkit::TakeErrors().empty());
  const auto dioramas = Dioramas();
  ASSERT_EQ(dioramas.size(), 1U);
  EXPECT_EQ(Shown(), "ocean");
  EXPECT_TRUE(dioramas[0]->GetNode().ActiveSelf());
  EXPECT_FALSE(tab->dioramaView->spinner->ActiveSelf());
  EXPECT_EQ(world.inventory->Scenes().StoredLastOpenedScene(), std::optional<std::string>("ocean"));
  EXPECT_EQ(tab->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
}

TEST_F(ScenesTabTest, ASwitchCancelsTheRunningOpeningOfThePreviousSceneAndForgetsItsDiorama) {
  CompleteIntro();
  world.CompleteCollection(10);
  world.CompleteInScene("farm", 2);
  auto open = tab->Open({});
  Frame(8);  // the farm is loaded and opening
  ASSERT_EQ(Shown(), "farm");
  Button(1)._button->OnClick.Emit();
  EXPECT_EQ(Shown(), "");  // its scene is going
  Frame(10);
  // The farm's opening, had it gone on, would now show the button over the ocean's spinner.
  const auto state = tab->solvePieceButton->GetViewState();
  EXPECT_TRUE(state == UISceneSolvePieceButton::ViewState::Hiding ||
              state == UISceneSolvePieceButton::ViewState::Hidden);
  Settle();
  EXPECT_EQ(Shown(), "ocean");
  EXPECT_EQ(Dioramas().size(), 1U);
  EXPECT_EQ(tab->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
}

TEST_F(ScenesTabTest, AFailedLoadDuringTheIntroUnblocksTheMenuAndIsLogged) {
  world.Scene("farm")->sceneRef = "missing";
  auto open = tab->Open({});
  Frame(30);
  ASSERT_NE(Intro(), nullptr);
  Intro()->Hide();
  Settle(60);
  EXPECT_TRUE(open.IsSucceeded());
  EXPECT_EQ(notices, (std::vector<std::string>{"input_block", "input_unblock"}));
  const auto errors = testkit::TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("could not be loaded"), std::string::npos) << errors.back();
  EXPECT_TRUE(tab->dioramaView->spinner->ActiveSelf());
}

TEST_F(ScenesTabTest, ACompleteSceneHasNoButtonAndAnInProgressLevelItsOwnLabel) {
  CompleteIntro();
  world.CompleteCollection(10);
  world.CompleteInScene("farm", 6);
  world.inventory->Progress().SetLevelInProgress("whale");
  auto open = tab->Open({});
  Settle(1200);  // six pieces come back, then the completion
  EXPECT_EQ(tab->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Hidden);
  EXPECT_EQ(notices, (std::vector<std::string>{"input_unblock"}));

  Button(1)._button->OnClick.Emit();
  Settle();
  EXPECT_TRUE(tab->solvePieceButton->_inProgressLabel->GetNode().ActiveSelf());
  EXPECT_FALSE(tab->solvePieceButton->_defaultLabel->GetNode().ActiveSelf());
}

TEST_F(ScenesTabTest, ASwitchEndingWhileTheTabIsClosedWaitsForItToShowAgain) {
  CompleteIntro();
  world.CompleteCollection(10);
  auto open = tab->Open({});
  Settle();
  Button(1)._button->OnClick.Emit();
  tab->Close();
  Settle();
  EXPECT_NE(Shown(), "ocean");
  EXPECT_EQ(world.inventory->Scenes().StoredLastOpenedScene(), std::nullopt);
  auto reopen = tab->Open({});
  Settle();
  EXPECT_EQ(Shown(), "ocean");
  EXPECT_TRUE(Dioramas()[0]->GetNode().ActiveInHierarchy());
}

TEST_F(ScenesTabTest, AnOpeningCutShortBeforeItsDioramaLoadedLoadsItAtTheNextOpening) {
  CompleteIntro();
  auto open = tab->Open({});
  tab->Close();
  Settle();
  EXPECT_EQ(Dioramas().size(), 0U);
  auto reopen = tab->Open({});
  Settle();
  EXPECT_EQ(Shown(), "farm");
  EXPECT_EQ(tab->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
}

class SolvePieceButtonTest : public ScenesTabTest {
 protected:
  // A press at the button's centre, then a lift at `lift` (screen pixels), through the UI's pointers.
  void PressAndLift(glm::vec2 lift) {
    auto& button = *tab->solvePieceButton.Get();
    engine::ui::PointerEvent down;
    down.position = Centre();
    button.OnPointerDown(down);
    engine::ui::PointerEvent up;
    up.position = lift;
    button.OnPointerUp(up);
  }
  glm::vec2 Centre() const {
    const auto& rect = *tab->solvePieceButton->GetNode().GetComponent<engine::ui::RectTransform>();
    return engine::ui::UiSystem::Current().ScreenRect(rect)->Center();
  }
  void Clicked() { ++clicks; }
  void ListenToClicks() { tab->solvePieceButton->OnClick.Connect(this, &SolvePieceButtonTest::Clicked); }
  int clicks = 0;
};

TEST_F(SolvePieceButtonTest, HiddenAtOnceItTakesNoPressAndAPressDraggedOffIsNoClick) {
  CompleteIntro();
  auto open = tab->Open({});
  Settle();
  auto& button = *tab->solvePieceButton.Get();
  ListenToClicks();
  ASSERT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  const glm::vec2 centre = Centre();
  PressAndLift(centre + glm::vec2(0, 600));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  PressAndLift(centre);
  EXPECT_EQ(clicks, 1);

  button.Hide(true);
  EXPECT_EQ(button.PointerKinds(), 0);
  EXPECT_FALSE(button.IsInteractable());
  button.Show();
  Frame(30);  // interactable again once its show clip says so
  EXPECT_TRUE(button.IsInteractable());
  EXPECT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  testkit::TakeErrors();  // the one click started a level, and no playgrounds run here
}

// Pressed, then off the button: it is no longer pressed, takes back its size, and a lift back over it
// clicks nothing. Through the UI's own pointer routing, as a finger does it.
TEST_F(SolvePieceButtonTest, AFingerThatLeavesItUnpressesItForGood) {
  CompleteIntro();
  auto open = tab->Open({});
  Settle();
  auto& button = *tab->solvePieceButton.Get();
  ListenToClicks();
  ASSERT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  auto& ui = engine::ui::UiSystem::Current();
  const glm::vec2 centre = Centre();
  ui.Router().Down(0, centre, ui.HitTest(centre));
  Frame(20);
  EXPECT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Pressed);
  EXPECT_LT(button.GetNode().LocalScale().x, 0.99F);
  ui.Router().Move(0, centre - glm::vec2(0, 600));
  Frame(20);
  EXPECT_EQ(button.GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1);
  ui.Router().Move(0, centre);
  ui.Router().Up(0, centre, ui.HitTest(centre));
  Frame(2);
  EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// A last-opened scene that a remote change of the requirements has locked again falls back to the first
// listed scene, as one that is no longer listed does; so does the default when nothing is stored.
TEST_F(ScenesTabTest, ALockedLastOpenedSceneFallsBackToTheFirstListedOne) {
  for (const char* stored : {"farm", "", "gone"}) {
    SCOPED_TRACE(stored);
    world.requirements = {{"farm", 12}, {"ocean", 3}, {"forest", 20}, {"sky", 30}};
    world.CompleteCollection(4);
    if (*stored != 0) world.inventory->Scenes().TrackLastOpenedScene(stored);
    CompleteIntro();
    world.Load();
    engine::Node* canvas = engine::Node::Create("Menu");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* fresh = &Authored::BuildScenesTab(*canvas);
    Frame();
    auto open = fresh->Open({});
    Settle();
    const auto shown = fresh->dioramaView->DioramaDescriptor();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ID(), "ocean");
    EXPECT_EQ(fresh->solvePieceButton->GetViewState(), UISceneSolvePieceButton::ViewState::Shown);
    engine::Destroy(canvas);
    Frame();
  }
}

TEST_F(ScenesTabTest, ThePieceButtonStartsTheSceneLevelToPlayNowBehindTheLoader) {
  world.CompleteInScene("farm", 2);
  auto open = tab->Open({});
  Frame(30);
  Intro()->Hide();
  Settle();
  tab->solvePieceButton->OnClick.Emit();
  EXPECT_TRUE(world.inventory->Scenes().IsIntroComplete());                                     // at once
  EXPECT_EQ(world.inventory->General().LastGameplayEntryPoint(), GameplayEntryPoint::Unknown);  // not yet
  Frame(30);  // the loader has covered the screen
  EXPECT_EQ(world.inventory->General().LastGameplayEntryPoint(), GameplayEntryPoint::Scenes);
  EXPECT_EQ(world.inventory->Progress().LastStartedCollectionLevelId(), std::optional<std::string>("sheep"));
  // No playgrounds run here: the switch itself is the journeys' to play.
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("sheep"), std::string::npos);
}

}  // namespace
