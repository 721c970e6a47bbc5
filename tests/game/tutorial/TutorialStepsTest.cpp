// The tutorial's steps on a running level: their bubbles, hands and end conditions, and the buttons and
// input they lock, driven by touches on the board as in play.
#include "authored/TutorialTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/ContentSettings.h"
#include "game/data/ContentFixture.h"
#include "game/level/LevelFixture.h"
#include "game/model/PuzzleFixture.h"
#include "game/save/SaveFixture.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "gameplay/model/PuzzleVertex.h"
#include "save/InventoryManager.h"
#include "tutorial/OnboardingSteps.h"
#include "tutorial/TutorialComplexGameplayStep.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDynamicDoubleTapStep.h"
#include "tutorial/TutorialGameplayZoomStep.h"
#include "tutorial/TutorialHintSteps.h"
#include "tutorial/TutorialMessage.h"
#include "tutorial/TutorialUndoSteps.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace leveltest {
namespace {

using Quarnel::Pellion::testing::PresetBuilder;

// One segment of two triangles, 0-1-2 and 1-3-2; 0 and 3 need no line between them.
std::shared_ptr<PuzzlePreset> Kite(int segments = 1) {
  PresetBuilder builder(segments);
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.9F, 0.6F);
  builder.FilledTriangle(0, 1, 2).Line(1, 3).Line(3, 2).Triangle(1, 3, 2);
  if (segments > 1) builder.Vertex(-0.9F, 0.6F).Line(0, 4, 1).Line(4, 2, 1).Triangle(0, 4, 2, 1);
  return builder.Build();
}

class TutorialStepsTest : public LevelTest {
 protected:
  TutorialStepsTest() {
    Quarnel::Foundation::AppHostSettings::Provide(hostSettings);
    Quarnel::Foundation::AppHost::SetRemoteConfig(
        std::make_shared<contenttest::FakeRemote>(nlohmann::json{{"is_undo_step_available", true}}));
    Quarnel::Foundation::AppHost::Configure();
    testkit::TakeErrors();
    Authored::RegisterTutorialTemplates();
    auto settings = std::make_shared<GlobalSettings>();
    Authored::SetTutorialTemplates(settings->contentSettings);
    settings->contentSettings.availableLevels = {contenttest::Preset("kite"), contenttest::Preset("second"),
                                                 contenttest::Preset("third")};
    settings->contentSettings.defaultLevelsProgression = nlohmann::json::parse(
        R"({"name":"shipped","blocks":[{"name":"S","levels":[{"id":"kite"},{"id":"second"},{"id":"third"}]}]})");
    Director::SetGlobalSettings(settings);
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, nullptr));
    auto load = InventoryManager::LoadInventory(saves.saver, saves.loader, saves.files);
    Director::SetInventory(load.Result());
    auto* canvasNode = engine::Node::Create("Canvas");
    canvasNode->AddComponent<engine::ui::Canvas>();
    overlay = &engine::ui::kit::Fill(*canvasNode, "Overlay").GetNode();
    overlay->AddComponent<GameplayOverlay>();
    undo = Button<UndoButton>("Undo");
    hint = Button<HintButton>("Hint");
    zoom = Button<ZoomButton>("Zoom");
  }
  ~TutorialStepsTest() override {
    EndRun();
    Quarnel::Foundation::AppHost::Reset();
    Quarnel::Foundation::AppHostSettings::Provide(nullptr);
  }

  template <class T>
  T* Button(const std::string& name) {
    // A small button at the bottom, clear of the board's stars.
    engine::ui::RectTransform& rect = engine::ui::kit::Fill(*overlay, name);
    rect.SetAnchorMin({0.5F, 0});
    rect.SetAnchorMax({0.5F, 0});
    rect.SetSizeDelta({120, 120});
    rect.SetAnchoredPosition({static_cast<float>(overlay->ChildCount()) * 150.0F - 400.0F, 100});
    rect.GetNode().AddComponent<engine::ui::Image>();
    rect.GetNode().AddComponent<engine::ui::Button>();
    return rect.GetNode().AddComponent<T>();
  }
  TutorialSaveData& Save() { return Director::Inventory()->Tutorial(); }
  std::vector<TutorialMessage*> Bubbles() { return overlay->GetComponentsInChildren<TutorialMessage>(); }
  std::vector<TutorialHand*> OverlayHands() {
    std::vector<TutorialHand*> hands;
    for (const auto& child : overlay->Children()) {
      if (auto* hand = child->GetComponent<TutorialHand>()) hands.push_back(hand);
    }
    return hands;
  }
  void Remote(const nlohmann::json& values) {
    auto remote = std::make_shared<contenttest::FakeRemote>(nlohmann::json{{"is_undo_step_available", true}});
    remote->values.update(values);
    Quarnel::Foundation::AppHost::Reset();
    Quarnel::Foundation::AppHostSettings::Provide(hostSettings);
    Quarnel::Foundation::AppHost::SetRemoteConfig(remote);
    Quarnel::Foundation::AppHost::Configure();
    testkit::TakeErrors();
  }
  void CompleteLevels(int count) {
    const char* ids[] = {"kite", "second", "third", "fourth", "fifth", "sixth"};
    for (int i = 0; i < count; ++i) Director::Inventory()->Progress().CompleteLevel(ids[i]);
  }
  std::string BubbleText() {
    const auto bubbles = Bubbles();
    return bubbles.empty() ? "" : bubbles[0]->Label()->Text();
  }
  // Draws a line that the picture does not need (it stays, as a wrong line).
  void DrawWrong(const Level& level) { Drag(level, 0, 3); }

  savetest::SaveFixture saves;
  std::shared_ptr<Quarnel::Foundation::AppHostSettings> hostSettings =
      std::make_shared<Quarnel::Foundation::AppHostSettings>();
  engine::Node* overlay = nullptr;
  UndoButton* undo = nullptr;
  HintButton* hint = nullptr;
  ZoomButton* zoom = nullptr;
};

// A step shows its bubble once, with the English text when a language has none, and its WaitForHide
// ends only after the bubble's hide animation; the next showing builds a fresh bubble.
TEST_F(TutorialStepsTest, AMessageStepShowsOneBubbleAndWaitsForItToGo) {
  StartLevel("kite", Kite());
  TutorialTrianglesFillStep step;
  auto never = step.WaitForHide();
  EXPECT_TRUE(never.IsDone());
  auto owned = std::make_shared<TutorialRemainingConnectionsStep>();
  EXPECT_FALSE(owned->TryHide());
  EXPECT_TRUE(owned->TryShow());
  EXPECT_FALSE(owned->TryShow());
  Frame(30);
  ASSERT_EQ(Bubbles().size(), 1U);
  EXPECT_EQ(Bubbles()[0]->Label()->Text(), "Each star shows the number\nof remaining connections");
  const engine::Ref<TutorialMessage> first = Bubbles()[0];
  EXPECT_TRUE(owned->TryHide());
  auto wait = owned->WaitForHide();
  Frame();
  EXPECT_FALSE(wait.IsDone());
  Frame(30);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_FALSE(first);
  EXPECT_TRUE(owned->TryShow());
  Frame(30);
  EXPECT_EQ(Bubbles().size(), 1U);
  owned->TryHide();
  Frame(30);
}

// A step of steps shows them in turn, each once the one before has gone, and ends after the last; hidden,
// it hides the one on screen. A completed segment ends it: the step then on screen goes, and the next
// does not come.
TEST_F(TutorialStepsTest, AStepOfStepsShowsThemInTurn) {
  const Level level = StartLevel("kite", Kite());
  Frame();
  auto first = std::make_shared<TutorialRemainingConnectionsStep>();
  auto second = std::make_shared<TutorialTrianglesFillStep>();
  auto steps =
      std::make_shared<TutorialComplexGameplayStep>(std::vector<std::shared_ptr<TutorialGameplayStep>>{first, second});
  EXPECT_TRUE(steps->TryShow());
  EXPECT_FALSE(steps->TryShow());
  EXPECT_EQ(first->State(), TutorialStepState::Shown);
  EXPECT_EQ(second->State(), TutorialStepState::Hidden);
  Frame(30);
  first->TryHide();
  Frame();
  EXPECT_EQ(second->State(), TutorialStepState::Hidden) << "the first bubble is still going";
  Frame(30);
  EXPECT_EQ(steps->CurrentStep(), 1);
  EXPECT_EQ(BubbleText(), "Correct triangles paint up");
  auto wait = steps->WaitForHide();
  EXPECT_TRUE(steps->TryHide());
  EXPECT_EQ(second->State(), TutorialStepState::Hidden);
  Frame();
  EXPECT_FALSE(wait.IsDone());
  Frame(30);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_TRUE(Bubbles().empty());

  steps->TryShow();
  EXPECT_EQ(steps->CurrentStep(), 0);
  EXPECT_EQ(first->State(), TutorialStepState::Shown);
  bus->Publish(PuzzleSegmentCompleteEvent{0, level.controller->Data()});
  EXPECT_EQ(steps->State(), TutorialStepState::Hidden);
  Frame(40);
  EXPECT_EQ(second->State(), TutorialStepState::Hidden);
  EXPECT_TRUE(Bubbles().empty());

  steps->TryShow();
  first->TryHide();
  Frame(30);
  ASSERT_EQ(second->State(), TutorialStepState::Shown);
  second->TryHide();
  Frame(30);
  EXPECT_EQ(steps->State(), TutorialStepState::Hidden);
  EXPECT_TRUE(steps->WaitForHide().IsDone());
}

// The first step's hand sweeps from the first open star to the second, again and again, until any line
// is drawn; a wrong one ends the step as well.
TEST_F(TutorialStepsTest, TheFirstHandSweepsUntilALineIsDrawn) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  auto step = std::make_shared<TutorialVerticesConnectionStep>();
  step->TryShow();
  TutorialHand* hand = step->Hand();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->TargetsLayer(), TutorialHand::Layer::World);
  const auto open = level.controller->GetAvailableVertices();
  const glm::vec2 start = camera->WorldToScreenPoint(glm::vec2(open[0]->GetNode().Position()));
  const glm::vec2 end = camera->WorldToScreenPoint(glm::vec2(open[1]->GetNode().Position()));
  auto* canvas = overlay->GetComponentInParent<engine::ui::Canvas>();
  const auto screenOf = [&] { return canvas->CanvasToScreen(glm::vec2(hand->GetNode().Position())); };
  Frame(5);
  EXPECT_LT(glm::distance(screenOf(), start), 1.0F);
  int sweeps = 0;
  bool reachedEnd = false;
  for (int i = 0; i < 600 && sweeps < 2; ++i) {
    const bool moving = hand->IsMovementAvailable();
    Frame();
    reachedEnd = reachedEnd || glm::distance(screenOf(), end) < 1.0F;
    if (moving && !hand->IsMovementAvailable()) ++sweeps;
  }
  EXPECT_EQ(sweeps, 2);
  EXPECT_TRUE(reachedEnd);
  DrawWrong(level);
  EXPECT_TRUE(step->IsConnected());
  EXPECT_EQ(step->State(), TutorialStepState::Hidden);
  Frame(40);
  EXPECT_FALSE(step->Hand());
  EXPECT_TRUE(Bubbles().empty());
}

// The second step's hand waits three seconds, goes as soon as the board is touched, and comes back
// three seconds after the finger lifts.
TEST_F(TutorialStepsTest, TheTriangleHandWaitsForTheFingerToRest) {
  StartLevel("kite", Kite());
  Frame();
  auto step = std::make_shared<TutorialTriangleStep>();
  step->TryShow();
  ASSERT_NE(step->Hand(), nullptr);
  Frame(170);
  EXPECT_EQ(step->Hand()->State(), TutorialHand::HandState::Hidden);
  Frame(20);
  EXPECT_NE(step->Hand()->State(), TutorialHand::HandState::Hidden);
  bus->Publish(PuzzleInputStateChangedEvent{PuzzleInputState::None, PuzzleInputState::Selecting});
  Frame(30);
  EXPECT_EQ(step->Hand()->State(), TutorialHand::HandState::Hidden);
  bus->Publish(PuzzleInputStateChangedEvent{PuzzleInputState::Selecting, PuzzleInputState::None});
  Frame(170);
  EXPECT_EQ(step->Hand()->State(), TutorialHand::HandState::Hidden);
  Frame(20);
  EXPECT_NE(step->Hand()->State(), TutorialHand::HandState::Hidden);
  step->TryHide();
  EXPECT_EQ(step->Timer(), nullptr);
  // The hand finishes its sweep, then goes.
  Frame(240);
  EXPECT_FALSE(step->Hand());
}

// The undo step counts its showing, taps the undo button, ignores a completed segment and ends when the
// last wrong line is undone.
TEST_F(TutorialStepsTest, TheUndoStepEndsWithTheLastWrongLine) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  DrawWrong(level);
  Drag(level, 3, 0);  // refused: already drawn
  auto step = std::make_shared<TutorialGameplayUndoStep>();
  ASSERT_TRUE(level.controller->ContainsIncorrectConnections());
  EXPECT_TRUE(step->TryShow());
  EXPECT_EQ(Save().UndoTutorialImpressionsCount(), 1);
  EXPECT_EQ(Save().GetShowCount(TutorialType::Undo), 1);
  Frame(30);
  ASSERT_NE(step->Hand(), nullptr);
  EXPECT_EQ(step->Hand()->Action(), "Tap");
  // The fingertip stands on the undo button.
  EXPECT_EQ(glm::vec2(step->Hand()->GetNode().Position()), glm::vec2(undo->GetNode().Position()));
  bus->Publish(PuzzleSegmentCompleteEvent{0, level.controller->Data()});
  EXPECT_EQ(step->State(), TutorialStepState::Shown);
  EXPECT_TRUE(level.controller->TryUndo());
  EXPECT_EQ(step->State(), TutorialStepState::Hidden);
  EXPECT_TRUE(Save().IsComplete(TutorialType::Undo));
  Frame(30);
  EXPECT_TRUE(OverlayHands().empty());
  EXPECT_TRUE(Bubbles().empty());
}

// The hard undo step darkens the level behind the undo button and locks hint and zoom until it ends.
TEST_F(TutorialStepsTest, TheHardUndoStepDrawsTheButtonOverTheDarkLayer) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  DrawWrong(level);
  auto step = std::make_shared<TutorialGameplayHardUndoStep>();
  step->TryShow();
  Frame(30);
  ASSERT_NE(step->Background(), nullptr);
  EXPECT_GT(undo->GetNode().SiblingIndex(), step->Background()->SiblingIndex());
  EXPECT_GT(step->Hand()->GetNode().SiblingIndex(), undo->GetNode().SiblingIndex());
  EXPECT_FALSE(hint->IsInteractable());
  EXPECT_TRUE(level.controller->TryUndo());
  Frame(30);
  EXPECT_TRUE(hint->IsInteractable());
  EXPECT_EQ(step->Background(), nullptr);
}

// The index path of a node from its root: a node drawn later has the larger path.
std::vector<std::size_t> DrawPath(const engine::Node* node) {
  std::vector<std::size_t> path;
  for (; node != nullptr && node->Parent() != nullptr; node = node->Parent())
    path.insert(path.begin(), node->SiblingIndex());
  return path;
}
bool DrawnOver(const engine::Node* a, const engine::Node* b) { return DrawPath(a) > DrawPath(b); }

// The hard steps bring only the button they point at over the dark layer: the buttons beside it in its
// bar stay behind the layer. The button keeps its place on screen, and goes back into its bar at the end.
TEST_F(TutorialStepsTest, TheHardStepsLiftOnlyTheirButtonOverTheDarkLayer) {
  engine::ui::RectTransform& barRect = engine::ui::kit::Fill(*overlay, "Bar");
  barRect.SetAnchorMin({0, 0});
  barRect.SetAnchorMax({1, 0});
  barRect.SetSizeDelta({0, 300});
  barRect.SetAnchoredPosition({0, 150});
  engine::Node* bar = &barRect.GetNode();
  for (engine::Node* button : {&undo->GetNode(), &hint->GetNode(), &zoom->GetNode()}) button->SetParent(bar, false);
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  Director::Inventory()->General().SetHintsCount(2);
  DrawWrong(level);
  auto hardUndo = std::make_shared<TutorialGameplayHardUndoStep>();
  auto hardHint = std::make_shared<TutorialGameplayHardHintStep>();
  struct Case {
    std::shared_ptr<ITutorialStep> step;
    std::function<engine::Node*()> background;
    engine::Node* lit;
    std::vector<engine::Node*> behind;
  };
  const std::vector<Case> cases = {
      {hardUndo, [&] { return hardUndo->Background(); }, &undo->GetNode(), {&hint->GetNode(), &zoom->GetNode()}},
      {hardHint, [&] { return hardHint->Background(); }, &hint->GetNode(), {&undo->GetNode(), &zoom->GetNode()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lit->Name());
    const std::size_t index = c.lit->SiblingIndex();
    const auto corners = engine::ui::RectTransform::Of(*c.lit).WorldCorners();
    c.step->TryShow();
    Frame(30);
    engine::Node* background = c.background();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(DrawnOver(c.lit, background));
    for (const engine::Node* other : c.behind) EXPECT_TRUE(DrawnOver(background, other)) << other->Name();
    const auto lifted = engine::ui::RectTransform::Of(*c.lit).WorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(lifted[i].x, corners[i].x, 1e-3F);
      EXPECT_NEAR(lifted[i].y, corners[i].y, 1e-3F);
    }
    c.step->TryHide();
    Frame(30);
    EXPECT_EQ(c.lit->Parent(), bar);
    EXPECT_EQ(c.lit->SiblingIndex(), index);
  }
}

// With no hint left and no video to watch, a tap on the hint button opens its pop-up and the hard hint
// step lets the board go, the tutorial still due. A tap that can spend a hint completes it as before.
TEST_F(TutorialStepsTest, TheHardHintStepLetsGoWhenNoHintCanBeHad) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  Director::Inventory()->General().SetHintsCount(0);
  auto hard = std::make_shared<TutorialGameplayHardHintStep>();
  ASSERT_TRUE(hard->TryShow());
  Frame(30);
  ASSERT_NE(hard->Background(), nullptr);
  hint->OnClick();
  EXPECT_EQ(hard->State(), TutorialStepState::Hidden);
  Frame(30);
  EXPECT_EQ(hard->Background(), nullptr);
  EXPECT_FALSE(Save().IsComplete(TutorialType::Hint));
  Drag(level, 0, 1);
  EXPECT_TRUE(level.view->HasLine(0, 1));

  Director::Inventory()->General().SetHintsCount(1);
  ASSERT_TRUE(hard->TryShow());
  Frame(30);
  hint->OnClick();
  EXPECT_EQ(hard->State(), TutorialStepState::Hidden);
  EXPECT_TRUE(Save().IsComplete(TutorialType::Hint));
  Frame(30);
}

// The level start picks the hard hint tutorial only while a tap can bring a hint; otherwise the plain
// one, which leaves the board free.
TEST_F(TutorialStepsTest, TheHardHintTutorialIsPickedOnlyWhenAHintCanBeHad) {
  Remote({{"hard_tutor_use_hint", true}, {"zoom_tutorial_levels_count_from", 50}});
  Save().Complete(TutorialType::Onboarding);
  TutorialController controller;
  CompleteLevels(4);
  Director::Inventory()->General().SetHintsCount(0);
  const Level first = StartLevel("kite", Kite());
  Frame(5);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  engine::Destroy(first.board);
  Frame(30);
  Director::Inventory()->General().SetHintsCount(1);
  StartLevel("second", Kite());
  Frame(5);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::HardHintStep());
}

// The dynamic undo step locks the board for three seconds; the timer or an undo lifts the lock once.
TEST_F(TutorialStepsTest, TheDynamicUndoStepLocksTheBoardForThreeSeconds) {
  const Level level = StartLevel("kite", Kite());
  auto* input = AddInput();
  Frame();
  DrawWrong(level);
  auto step = std::make_shared<TutorialDynamicUndoStep>();
  step->TryShow();
  Frame();
  EXPECT_TRUE(input->IsBlocked(PuzzleInputType::Connection));
  EXPECT_TRUE(input->IsBlocked(PuzzleInputType::Zoom));
  EXPECT_FALSE(hint->IsInteractable());
  Frame(60 * 3 + 5);
  EXPECT_TRUE(step->IsHardTimerComplete());
  EXPECT_FALSE(input->IsBlocked(PuzzleInputType::Connection));
  EXPECT_TRUE(hint->IsInteractable());
  EXPECT_EQ(step->State(), TutorialStepState::Shown);
  EXPECT_FALSE(Bubbles().empty());
  EXPECT_TRUE(level.controller->TryUndo());
  EXPECT_TRUE(Save().IsComplete(TutorialType::DynamicUndo));
  Frame(30);

  // An undo within the three seconds lifts the lock at once; the timer's end then changes nothing.
  DrawWrong(level);
  step->TryShow();
  Frame(30);
  EXPECT_TRUE(level.controller->TryUndo());
  EXPECT_FALSE(input->IsBlocked(PuzzleInputType::Connection));
  Frame(60 * 3);
  EXPECT_FALSE(input->IsBlocked(PuzzleInputType::Connection));
}

// The double-tap hand moves to the star with most wrong lines once its own are cleared; clearing the last
// completes the double tap and the undo tutorials.
TEST_F(TutorialStepsTest, TheDoubleTapHandMovesOnUntilNoWrongLineIsLeft) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  DrawWrong(level);
  auto step = std::make_shared<TutorialDynamicDoubleTapStep>();
  step->TryShow();
  Frame(30);
  ASSERT_NE(step->TargetVertex(), nullptr);
  ASSERT_NE(step->AdditionalMessage(), nullptr);
  EXPECT_EQ(step->AdditionalMessage()->Label()->Text(), "DOUBLE TAP");
  EXPECT_EQ(step->Hand()->Action(), "DoubleTap");
  EXPECT_EQ(Save().DoubleTapTutorialImpressionsCount(), 1);
  EXPECT_TRUE(level.controller->TryUndo());
  EXPECT_TRUE(Save().IsComplete(TutorialType::DynamicDoubleTap));
  EXPECT_TRUE(Save().IsComplete(TutorialType::Undo));
  Frame(30);
  EXPECT_TRUE(Bubbles().empty());
}

// The hint step brings the hint button in; the picture's last segment ends it without completing it,
// the hard form completes it there.
TEST_F(TutorialStepsTest, TheHintStepsEndAtTheLastSegment) {
  const Level level = StartLevel("kite", Kite(2));
  Frame();
  hint->GetNode().SetActive(false);
  auto plain = std::make_shared<TutorialGameplayHintStep>();
  plain->TryShow();
  EXPECT_TRUE(hint->GetNode().ActiveSelf());
  EXPECT_FALSE(undo->IsInteractable());
  bus->Publish(PuzzleSegmentCompleteEvent{0, level.controller->Data()});
  EXPECT_EQ(plain->State(), TutorialStepState::Shown);
  bus->Publish(PuzzleSegmentCompleteEvent{1, level.controller->Data()});
  EXPECT_EQ(plain->State(), TutorialStepState::Hidden);
  EXPECT_FALSE(Save().IsComplete(TutorialType::Hint));
  EXPECT_TRUE(undo->IsInteractable());
  Frame(30);

  auto hard = std::make_shared<TutorialGameplayHardHintStep>();
  hard->TryShow();
  bus->Publish(PuzzleSegmentCompleteEvent{1, level.controller->Data()});
  EXPECT_TRUE(Save().IsComplete(TutorialType::Hint));
  Frame(30);
}

// The zoom buttons come in only once the camera is free; any zoom ends the tutorial.
TEST_F(TutorialStepsTest, TheZoomStepRevealsTheButtonsAfterTheCentring) {
  StartLevel("kite", Kite());
  Frame();
  zoom->GetNode().SetActive(false);
  camera->RequestBlock();
  auto step = std::make_shared<TutorialGameplayZoomStep>();
  step->TryShow();
  Frame(30);
  EXPECT_FALSE(zoom->GetNode().ActiveSelf());
  ASSERT_EQ(Bubbles().size(), 1U);
  EXPECT_EQ(Bubbles()[0]->Hand()->Action(), "ZoomOut");
  camera->RequestUnblock();
  Frame(2);
  EXPECT_TRUE(zoom->GetNode().ActiveSelf());
  bus->Publish(PuzzleZoomAppliedEvent{1});
  EXPECT_TRUE(Save().IsComplete(TutorialType::Zoom));
  Frame(30);
}

// Leaving the level while the hard steps are on touches nothing that is gone.
TEST_F(TutorialStepsTest, LeavingTheLevelDuringAHardStepIsClean) {
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  DrawWrong(level);
  auto undoStep = std::make_shared<TutorialGameplayHardUndoStep>();
  auto dynamic = std::make_shared<TutorialDynamicUndoStep>();
  undoStep->TryShow();
  Frame(30);
  engine::Destroy(overlay);
  engine::Destroy(level.board);
  Frame();
  undoStep->TryHide();
  dynamic->TryShow();
  dynamic->TryHide();
  Frame(30);
  auto wait = undoStep->WaitForHide();
  Frame();
  EXPECT_TRUE(wait.IsDone());
}

// On the first level the onboarding steps follow the segments, each once the one before has gone; an
// opening past the last step, with none current, shows the last one.
TEST_F(TutorialStepsTest, TheControllerShowsTheOnboardingStepsSegmentBySegment) {
  TutorialController controller;
  const Level level = StartLevel("kite", Kite(2));
  AddInput();
  Frame(30);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::LevelsSteps()[0][0]);
  EXPECT_EQ(BubbleText(), "<color=#FF7526>Draw</color> a line\nto connect two stars");
  // The return, hint, undo and zoom buttons wait for their tutorials.
  EXPECT_FALSE(hint->GetNode().ActiveSelf());
  EXPECT_FALSE(undo->GetNode().ActiveSelf());
  EXPECT_FALSE(zoom->GetNode().ActiveSelf());
  bus->Publish(PuzzleSegmentOpenedEvent{1, {}, level.controller->Data()});
  Frame(30);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::LevelsSteps()[0][0]);  // still shown
  Drag(level, 0, 1);
  Frame(40);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::LevelsSteps()[0][1]);
  EXPECT_EQ(BubbleText(), "<color=#FF7526>Connect 3 stars</color>\nto make a triangle");

  TutorialController fresh;
  bus->Publish(PuzzleSegmentOpenedEvent{7, {}, level.controller->Data()});
  EXPECT_EQ(fresh.CurrentStep(), TutorialController::LevelsSteps()[0][3]);
}

// Onboarding completes with the first completed level, the collection tutorial with the second; a
// player whose tutorial counters were lost gets out of both with the next finished puzzle.
TEST_F(TutorialStepsTest, CompletedLevelsCompleteTheMainTutorial) {
  TutorialController controller;
  StartLevel("kite", Kite());
  const auto complete = [&] { bus->Publish(PuzzleCompleteEvent{}); };
  complete();
  EXPECT_TRUE(Save().IsComplete(TutorialType::Onboarding));
  EXPECT_FALSE(Save().IsComplete(TutorialType::Collection));
  CompleteLevels(1);
  complete();
  EXPECT_TRUE(Save().IsComplete(TutorialType::Collection));
  EXPECT_TRUE(controller.IsMainTutorialComplete());
  EXPECT_EQ(Save().GetCompleteCount(TutorialType::Onboarding), 1);

  saves.disk->Remove("Saves/tutorialData");
  auto load = InventoryManager::LoadInventory(saves.saver, saves.loader, saves.files);
  Director::SetInventory(load.Result());
  CompleteLevels(3);
  EXPECT_TRUE(controller.IsOnboardingRequired());
  complete();
  EXPECT_TRUE(controller.IsMainTutorialComplete());
}

// After onboarding, a level starts its zoom tutorial from the set level on, and the hint tutorial later.
TEST_F(TutorialStepsTest, TheStartedLevelChoosesTheZoomOrHintTutorial) {
  Remote({{"zoom_tutorial_levels_count_from", 5}});
  Save().Complete(TutorialType::Onboarding);
  TutorialController controller;
  CompleteLevels(3);
  const Level first = StartLevel("kite", Kite());
  Frame(5);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  EXPECT_TRUE(undo->GetNode().ActiveSelf());  // the undo button stays while undo is on
  EXPECT_TRUE(hint->GetNode().ActiveSelf());  // brought in by its tutorial
  engine::Destroy(first.board);
  Frame(30);
  CompleteLevels(1);  // a fourth completion
  StartLevel("second", Kite());
  Frame(40);
  EXPECT_EQ(controller.CurrentStep(), std::static_pointer_cast<ITutorialStep>(TutorialController::ZoomStep()));
}

// A wrong line while the hint tutorial is shown brings the undo tutorial; once the wrong line is gone the
// hint tutorial is back. A wrong line while the undo tutorial is current changes nothing.
TEST_F(TutorialStepsTest, AWrongLineInterruptsAndTheInterruptedStepComesBack) {
  Remote({{"undo_tutorial_levels_count", 10}, {"undo_tutorial_max_count", 3}, {"zoom_tutorial_levels_count_from", 50}});
  Save().Complete(TutorialType::Onboarding);
  TutorialController controller;
  CompleteLevels(3);
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame(30);
  ASSERT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  DrawWrong(level);
  Frame(30);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::UndoStep());
  EXPECT_EQ(BubbleText(), "To remove a wrong connection\nuse <color=#FF7526>Undo</color> button\n");
  EXPECT_EQ(Save().UndoTutorialImpressionsCount(), 1);
  EXPECT_TRUE(level.controller->TryUndo());
  Frame(30);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  EXPECT_EQ(controller.CurrentStep()->State(), TutorialStepState::Shown);
}

// The wrong line that called the undo tutorial is undone while the hint tutorial still hides: the undo
// tutorial, which only its removal ends, is not shown, and the hint tutorial comes back.
TEST_F(TutorialStepsTest, NoUndoTutorialWithoutAWrongLine) {
  Remote({{"undo_tutorial_levels_count", 10}, {"undo_tutorial_max_count", 3}, {"zoom_tutorial_levels_count_from", 50}});
  Save().Complete(TutorialType::Onboarding);
  TutorialController controller;
  CompleteLevels(3);
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame(30);
  DrawWrong(level);
  EXPECT_TRUE(level.controller->TryUndo());  // before the hint bubble has gone
  Frame(40);
  EXPECT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  EXPECT_EQ(TutorialController::UndoStep()->State(), TutorialStepState::Hidden);
  EXPECT_EQ(Save().UndoTutorialImpressionsCount(), 0);
}

// A level left during an assist step hides it; the next level starts clean.
TEST_F(TutorialStepsTest, LeavingTheLevelEndsItsAssistStep) {
  Remote({{"zoom_tutorial_levels_count_from", 50}});
  Save().Complete(TutorialType::Onboarding);
  TutorialController controller;
  CompleteLevels(3);
  const Level level = StartLevel("kite", Kite());
  Frame(30);
  ASSERT_EQ(controller.CurrentStep(), TutorialController::HintStep());
  engine::Destroy(level.board);
  Frame(30);
  EXPECT_EQ(controller.CurrentStep(), nullptr);
  EXPECT_EQ(TutorialController::HintStep()->State(), TutorialStepState::Hidden);
}

// A wrong line and three needed ones leave star 2 alone with lines still to draw: the board is stuck.
// Below the remote count of completed levels that stuck board calls the undo tutorial; from it on, not.
TEST_F(TutorialStepsTest, ADeadlockCallsTheUndoTutorialOnlyBelowItsLevelCount) {
  for (const int disableAt : {10, 0}) {
    SCOPED_TRACE(disableAt);
    Remote({{"completed_levels_count_to_disable_deadlock_undo", disableAt}, {"zoom_tutorial_levels_count_from", 50}});
    Save().Complete(TutorialType::Onboarding);
    auto controller = std::make_unique<TutorialController>();
    CompleteLevels(3);
    const Level level = StartLevel("kite" + std::to_string(disableAt), Kite());
    auto* input = AddInput();
    Frame(30);
    DrawWrong(level);
    Frame(30);
    ASSERT_NE(controller->CurrentStep(), TutorialController::UndoStep());  // no undo tutorial for the wrong line
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 3}, {1, 2}}) {
      Drag(level, a, b);
      Frame(10);
    }
    ASSERT_TRUE(level.controller->Data()->IsDeadLocked());
    Frame(30);
    EXPECT_EQ(controller->CurrentStep() == TutorialController::UndoStep(), disableAt > 0);
    engine::Destroy(level.board);
    engine::Destroy(&input->GetNode());
    Frame(30);
    controller.reset();
  }
}

}  // namespace
}  // namespace leveltest
