#include "authored/MainMenuLayout.h"
#include "authored/TutorialTemplates.h"
#include "core/Director.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "tutorial/CollectionTutorialView.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialMessage.h"

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/ServiceContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using State = TutorialHand::HandState;

struct Counts : engine::Object {
  int shown = 0;
  int hidden = 0;
  int reached = 0;
  void Shown() { ++shown; }
  void Hidden() { ++hidden; }
  void Reached() { ++reached; }
};

class TutorialHandTest : public enginetest::EngineTest {
 protected:
  TutorialHandTest() {
    Director::SetContainer(container);
    Authored::RegisterTutorialTemplates();
    canvasNode = engine::Node::Create("Canvas");
    canvas = canvasNode->AddComponent<engine::ui::Canvas>();
  }
  ~TutorialHandTest() override {
    EndRun();
    Director::Reset();
  }

  TutorialHand& MakeHand() {
    auto* hand =
        engine::Templates::Find(Authored::TutorialTemplateAddresses::Hand).Instantiate<TutorialHand>(canvasNode);
    EXPECT_NE(hand, nullptr);
    hand->OnShown.Connect(counts.get(), &Counts::Shown);
    hand->OnHidden.Connect(counts.get(), &Counts::Hidden);
    hand->OnTargetReached.Connect(counts.get(), &Counts::Reached);
    return *hand;
  }
  GameplayCameraController& AddCamera(float zoom) {
    auto* node = engine::Node::Create("Camera");
    node->SetLocalPosition({0, 0, 10});
    node->AddComponent<engine::Camera>();
    auto* camera = node->AddComponent<GameplayCameraController>();
    camera->SetMaxZoom(4);
    camera->SetZoom(zoom);
    return *camera;
  }

  std::shared_ptr<Quarnel::Foundation::ServiceContainer> container =
      std::make_shared<Quarnel::Foundation::ServiceContainer>();
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  engine::Node* canvasNode = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

// The hand's states follow its requests and its animations' ends; repeated or early requests are ignored.
TEST_F(TutorialHandTest, ShowAndHideFollowTheAnimations) {
  TutorialHand& hand = MakeHand();
  Frame();
  hand.Hide();  // already hidden
  EXPECT_EQ(hand.State(), State::Hidden);
  hand.Tap();  // never shown: nothing to tap
  EXPECT_EQ(hand.Action(), "");

  hand.Show();
  hand.Show();
  EXPECT_EQ(hand.State(), State::Showing);
  hand.Tap();  // remembered, played once the hand is in
  EXPECT_EQ(hand.Action(), "Tap");
  Frame(30);
  EXPECT_EQ(hand.State(), State::Shown);
  EXPECT_EQ(counts->shown, 1);
  EXPECT_EQ(hand.animator->CurrentState(), "Tap");

  hand.Hide();
  hand.Hide();
  EXPECT_EQ(hand.State(), State::Hidding);
  Frame(30);
  EXPECT_EQ(hand.State(), State::Hidden);
  EXPECT_EQ(counts->hidden, 1);
  EXPECT_EQ(counts->shown, 1);
}

// A pinch plays on a hidden hand; a hand hidden completely ignores everything from then on.
TEST_F(TutorialHandTest, ZoomPlaysAnywhereAndHideCompletelyIsFinal) {
  TutorialHand& hand = MakeHand();
  Frame();
  hand.ZoomOut();
  Frame();
  EXPECT_EQ(hand.Action(), "ZoomOut");
  EXPECT_EQ(hand.animator->CurrentState(), "ZoomOut");

  TutorialHand& other = MakeHand();
  other.Show();
  Frame(30);
  other.HideCompletely();
  Frame(30);
  EXPECT_EQ(other.State(), State::Hidden);
  other.Show();
  other.Tap();
  other.ZoomIn();
  EXPECT_EQ(other.State(), State::Hidden);
  EXPECT_EQ(other.Action(), "");
}

// Hidden and shown again with its screen, a tapping hand goes on tapping.
TEST_F(TutorialHandTest, AReenabledHandPlaysItsGestureAgain) {
  TutorialHand& hand = MakeHand();
  hand.Show();
  Frame(30);
  hand.Tap();
  Frame();
  canvasNode->SetActive(false);
  Frame();
  canvasNode->SetActive(true);
  Frame();
  EXPECT_EQ(hand.animator->CurrentState(), "Tap");
}

// A sweep over 3 board units at speed 1 and zoom 2 takes 6 seconds and reaches its target once.
TEST_F(TutorialHandTest, ASweepOnTheBoardSlowsWithTheZoom) {
  AddCamera(2);
  TutorialHand& hand = MakeHand();
  hand.SetTargetsLayer(TutorialHand::Layer::World);
  hand.worldMovementSpeed = 1;
  auto* start = engine::Node::Create("Start");
  auto* end = engine::Node::Create("End");
  end->SetLocalPosition({3, 0, 0});
  hand.Show();
  Frame(30);
  hand.Move(start, end);
  Frame(60 * 5);
  EXPECT_NEAR(hand.MovementParam(), 5.0F / 6.0F, 0.01F);
  EXPECT_TRUE(hand.IsMovementAvailable());
  Frame(62);
  EXPECT_EQ(hand.MovementParam(), 1.0F);
  EXPECT_FALSE(hand.IsMovementAvailable());
  Frame(60);
  EXPECT_EQ(counts->reached, 1);

  // Both ends at one point: reached at once.
  hand.Move(start, start);
  Frame();
  EXPECT_EQ(counts->reached, 2);
}

// On the board the hand goes through the gameplay camera onto the canvas; with no camera registered it
// stands at the point as given.
TEST_F(TutorialHandTest, BoardPointsMapThroughTheCameraWhenThereIsOne) {
  TutorialHand& hand = MakeHand();
  hand.SetTargetsLayer(TutorialHand::Layer::World);
  Frame();
  hand.PlaceAt(glm::vec3(0.25F, -0.5F, 3));
  EXPECT_EQ(hand.GetNode().Position(), glm::vec3(0.25F, -0.5F, 0));

  GameplayCameraController& camera = AddCamera(1);
  camera.SetScreenSpaceBounds(engine::Bounds{{0, 0, 0}, {1080, 2160, 0}});
  Frame(2);
  hand.PlaceAt(glm::vec3(0.25F, -0.5F, 0));
  const glm::vec2 screen = camera.WorldToScreenPoint({0.25F, -0.5F});
  EXPECT_NEAR(glm::distance(canvas->CanvasToScreen(glm::vec2(hand.GetNode().Position())), screen), 0, 0.5F);
}

// The bubble starts with its small hand off; enabling it gives the text the upper half.
TEST_F(TutorialHandTest, TheBubbleMakesRoomForItsHand) {
  auto* message = engine::Templates::Find(Authored::TutorialTemplateAddresses::GameplayMessage)
                      .Instantiate<TutorialMessage>(canvasNode);
  ASSERT_NE(message, nullptr);
  ASSERT_NE(message->Hand(), nullptr);
  EXPECT_FALSE(message->Hand()->GetNode().ActiveSelf());
  message->EnableHand();
  EXPECT_TRUE(message->Hand()->GetNode().ActiveSelf());
  EXPECT_EQ(message->Label()->GetRectTransform().AnchorMin().y, 0.5F);
  message->DisableHand();
  EXPECT_FALSE(message->Hand()->GetNode().ActiveSelf());
  EXPECT_EQ(message->Label()->GetRectTransform().AnchorMin().y, 0.0F);

  message->OnShown.Connect(counts.get(), &Counts::Shown);
  message->OnHidden.Connect(counts.get(), &Counts::Hidden);
  message->Show("Correct triangles paint up");
  EXPECT_EQ(message->Label()->Text(), "Correct triangles paint up");
  Frame(30);
  EXPECT_EQ(counts->shown, 1);
  message->Hide();
  Frame(30);
  EXPECT_EQ(counts->hidden, 1);
}

// The collection's overlay is clear in the frame it is made and darkens evenly over its fade.
TEST_F(TutorialHandTest, TheCollectionOverlayStartsClearAndFadesInLinearly) {
  Authored::RegisterMainMenuTemplates();
  auto* view = engine::Templates::Find(Authored::TutorialTemplateAddresses::CollectionTutorial)
                   .Instantiate<CollectionTutorialView>(canvasNode);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->background, nullptr);
  EXPECT_EQ(view->background->Alpha(), 0.0F);
  std::vector<float> alphas;
  for (int frame = 0; frame < 40 && (alphas.empty() || alphas.back() < 1.0F); ++frame) {
    Frame();
    alphas.push_back(view->background->Alpha());
  }
  ASSERT_EQ(alphas.back(), 1.0F);
  // Equal steps between the first frame of the fade and its last.
  std::vector<float> steps;
  for (std::size_t i = 1; i + 1 < alphas.size(); ++i) {
    if (alphas[i - 1] > 0.0F) steps.push_back(alphas[i] - alphas[i - 1]);
  }
  ASSERT_GE(steps.size(), 10U);
  for (const float step : steps) EXPECT_NEAR(step, steps.front(), 1e-3F);
}

}  // namespace
