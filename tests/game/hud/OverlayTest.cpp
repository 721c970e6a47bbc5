#include "game/hud/OverlayFixture.h"

#include "game/model/PuzzleFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "flow/CollectionPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "gameplay/hud/HintButtonFXIndicator.h"
#include "gameplay/hud/PuzzleHintLabel.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "save/InventoryManager.h"
#include "ui/screens/InfoPopUps.h"
#include "ui/widgets/RectMaskProgress.h"
#include "utils/ui/UIScreensBase.h"

#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace hudtest {
namespace {

using Quarnel::Modules::MovasiSDK::RewardedOffer;

// Two triangles side by side in one segment; 0 and 3 need no line between them.
std::shared_ptr<PuzzlePreset> Kite() {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.9F, 0.6F);
  builder.FilledTriangle(0, 1, 2).Line(1, 3).Line(3, 2).Triangle(1, 3, 2);
  return builder.Build();
}

LevelProgressBarComponent& Bar(GameplayOverlay& overlay) { return *overlay.LevelProgressBarComponent(); }
std::string Percent(GameplayOverlay& overlay) { return Bar(overlay).percentageLabel->Text(); }
float Fill(GameplayOverlay& overlay) { return Bar(overlay).progressBar->FillAmount(); }

void DrawFirstTriangle(const leveltest::Level& level) {
  ASSERT_TRUE(level.controller->TryAddConnection(0, 1));
  ASSERT_TRUE(level.controller->TryAddConnection(1, 2));
  ASSERT_TRUE(level.controller->TryAddConnection(2, 0));
}

TEST_F(OverlayTest, TheBarShowsOnceTheOnboardingIsDoneUnlessTheRemoteTurnsItOff) {
  struct Case {
    bool onboarded;
    std::optional<bool> remote;
    bool shown;
  };
  const Case cases[] = {{false, std::nullopt, false},
                        {false, true, false},
                        {true, std::nullopt, true},
                        {true, true, true},
                        {true, false, false}};
  Remote({});
  StartHud("two", leveltest::TwoSegmentPreset());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.onboarded << " " << (c.remote ? (*c.remote ? "true" : "false") : "absent"));
    *remote = nlohmann::json::object();
    if (c.remote) (*remote)["is_progress_bar_available"] = *c.remote;
    if (c.onboarded) Director::Inventory()->Tutorial().Complete(TutorialType::Onboarding);
    EXPECT_EQ(LevelProgressBarComponent::IsAvailable(), c.shown);
    overlay->Initialize(nullptr);
    EXPECT_EQ(Bar(*overlay).GetNode().ActiveSelf(), c.shown);
  }
}

// The bar counts finished triangles of its own level: the percentage counts up over the fill's time,
// a segment's end flashes the halo, and the full bar lights up and bounces its number.
TEST_F(OverlayTest, TheBarFollowsItsOwnPuzzleAndLightsUpWhenFull) {
  Remote({});
  CompleteTutorials();
  const leveltest::Level level = StartHud("two", leveltest::TwoSegmentPreset());
  auto& bar = Bar(*overlay);
  ASSERT_TRUE(bar.GetNode().ActiveSelf());
  EXPECT_EQ(Percent(*overlay), "0%");
  EXPECT_FLOAT_EQ(Fill(*overlay), 0);

  DrawFirstTriangle(level);
  // The segment ended with its triangle: the halo flashes at once and fades back.
  EXPECT_FLOAT_EQ(bar.progressBarBackground->Color().a, bar.defaultAlpha);
  Frame(6);  // 0.1 s of the 0.25 s count
  EXPECT_NE(Percent(*overlay), "50%");
  EXPECT_GT(Fill(*overlay), 0);
  EXPECT_LT(Fill(*overlay), 0.5F);
  Frame(60);
  EXPECT_EQ(Percent(*overlay), "50%");
  EXPECT_FLOAT_EQ(Fill(*overlay), 0.5F);
  EXPECT_FLOAT_EQ(bar.progressBarBackground->Color().a, bar.accentAlpha);
  EXPECT_FLOAT_EQ(bar.canvasGroupFlicker->Alpha(), 0);  // not full yet

  // Another level that lives beside this one moves nothing here.
  const leveltest::Level other = StartLevel("other", Kite());
  ASSERT_TRUE(other.controller->TryAddConnection(0, 1));
  ASSERT_TRUE(other.controller->TryAddConnection(1, 2));
  ASSERT_TRUE(other.controller->TryAddConnection(2, 0));
  ASSERT_TRUE(other.controller->TryAddConnection(1, 3));
  ASSERT_TRUE(other.controller->TryAddConnection(3, 2));
  EXPECT_FLOAT_EQ(bar.progressBarBackground->Color().a, bar.accentAlpha);  // its segment flashes nothing here
  Frame(30);
  ASSERT_EQ(log->complete, 1);  // the other picture is complete
  EXPECT_EQ(Percent(*overlay), "50%");
  EXPECT_TRUE(overlay->raycaster->BlocksRaycasts());

  ASSERT_TRUE(level.controller->TryAddConnection(1, 3));
  ASSERT_TRUE(level.controller->TryAddConnection(3, 2));
  Frame(60);
  EXPECT_EQ(Percent(*overlay), "100%");
  EXPECT_FLOAT_EQ(bar.canvasGroupFlicker->Alpha(), 1);
  EXPECT_FLOAT_EQ(bar.percentageLabel->GetNode().LocalScale().x, 1.1F);
  // The picture is complete: the overlay takes no more touches.
  EXPECT_EQ(log->complete, 2);
  EXPECT_FALSE(overlay->raycaster->BlocksRaycasts());
}

// The level's text hint shows only when the onboarding is done and the progress bar's switch is not on.
TEST_F(OverlayTest, TheTextHintShowsWhenTheSwitchesAllowIt) {
  struct Case {
    nlohmann::json remote;
    bool shown;
  };
  const Case cases[] = {{nlohmann::json::object(), true},
                        {{{"is_progress_bar_available", true}, {"is_text_hints_available", true}}, false},
                        {{{"is_progress_bar_available", false}}, true},
                        {{{"is_text_hints_available", false}}, false}};
  Remote({});
  CompleteTutorials();
  StartHud("two", leveltest::TwoSegmentPreset());
  auto* label = overlay->HintLabel();
  ASSERT_NE(label, nullptr);
  auto* text = label->GetNode().GetComponent<engine::ui::Label>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote.dump());
    *remote = c.remote;
    label->GetNode().SetActive(true);
    text->SetText("");
    overlay->Initialize(std::make_shared<LevelPreset>());
    EXPECT_EQ(label->GetNode().ActiveSelf(), c.shown);
  }
  // The level's own text.
  *remote = nlohmann::json::object();
  auto preset = std::make_shared<LevelPreset>("two", "two", "puzzles/two");
  preset->hintText = "A fox in the snow";
  overlay->Initialize(preset);
  EXPECT_EQ(text->Text(), "A fox in the snow");
}

TEST_F(OverlayTest, UndoClicksWhenItTakesBackALineAndOnlyBuzzesHardWhenNothingIsLeft) {
  Remote({{"is_undo_step_available", true}});
  CompleteTutorials();
  const leveltest::Level level = StartHud("kite", Kite());
  auto* undo = Registered<UndoButton>();
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(level.controller->TryAddConnection(0, 3));  // a wrong line stays on the board
  ASSERT_TRUE(level.controller->ContainsIncorrectConnections());
  audio.sounds.clear();
  haptics.played.clear();

  undo->button->OnClick.Emit();
  EXPECT_FALSE(level.controller->ContainsIncorrectConnections());
  EXPECT_EQ(audio.sounds, std::vector<std::string>{"click"});
  EXPECT_EQ(haptics.played, std::vector<engine::HapticKind>{engine::HapticKind::Medium});  // Light plays as Medium

  undo->button->OnClick.Emit();
  EXPECT_EQ(audio.sounds, std::vector<std::string>{"click"});
  EXPECT_EQ(haptics.played, (std::vector<engine::HapticKind>{engine::HapticKind::Medium, engine::HapticKind::Heavy}));
}

TEST_F(OverlayTest, AHintCostsOneOnlyWhenItChangesTheBoard) {
  Remote({});
  CompleteTutorials();
  const leveltest::Level level = StartHud("kite", Kite());
  auto* hint = Registered<HintButton>();
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(Hints(), 3);
  EXPECT_EQ(hint->hintsCounter->Text(), "3");

  hint->button->OnClick.Emit();
  EXPECT_EQ(level.controller->HintsUsed(), 1);
  EXPECT_FALSE(level.controller->Data()->CompleteConnections().empty());
  EXPECT_EQ(Hints(), 2);
  EXPECT_EQ(hint->hintsCounter->Text(), "2");
  EXPECT_NE(std::ranges::find(audio.sounds, "hint_used"), audio.sounds.end());
  EXPECT_TRUE(
      std::ranges::any_of(sent->lines, [](const std::string& l) { return l.starts_with("use_hint level_id=kite"); }));

  // Finish the picture: a hint then finds nothing to change and costs nothing.
  while (level.controller->TrianglesLeft() > 0 && level.controller->TryUseHint()) {
  }
  ASSERT_EQ(level.controller->TrianglesLeft(), 0);
  const int used = level.controller->HintsUsed();
  hint->button->OnClick.Emit();
  EXPECT_EQ(level.controller->HintsUsed(), used);
  EXPECT_EQ(Hints(), 2);
}

// With no hints left the press never reaches the puzzle: it opens the matching pop-up, or the video,
// and only a video watched to its end brings the remote number of hints.
TEST_F(OverlayTest, WithoutHintsThePressOffersAVideo) {
  Remote({{"hints_for_reward", 3}});
  CompleteTutorials();
  const leveltest::Level level = StartHud("kite", Kite());
  auto* hint = Registered<HintButton>();
  auto& screens = Director::UI()->Screens;
  sent->lines.clear();
  Director::Inventory()->General().SetHintsCount(0);
  EXPECT_FALSE(hint->availableRoot->GetNode().ActiveSelf());
  EXPECT_TRUE(hint->unavailableRoot->GetNode().ActiveSelf());
  EXPECT_TRUE(sent->Has("rewarded_offer place=ad_rewarded_hints_popup"));

  network.online = false;
  hint->button->OnClick.Emit();
  ASSERT_EQ(screens.Count(), 1U);
  auto* noInternet = dynamic_cast<UI::UINoInternetScreen*>(screens.At(0));
  ASSERT_NE(noInternet, nullptr);
  EXPECT_EQ(noInternet->textLabel->Text(), "Connect to the internet to get a hint.");
  noInternet->Hide();
  Frame(30);

  network.online = true;
  sdk->SetRewardedOffer(RewardedOffer::None);
  hint->button->OnClick.Emit();
  ASSERT_EQ(screens.Count(), 1U);
  auto* info = dynamic_cast<UI::UIAdvertisingInfoScreen*>(screens.At(0));
  ASSERT_NE(info, nullptr);
  info->Hide();
  Frame(30);

  sdk->SetRewardedOffer(RewardedOffer::Skipped);
  hint->button->OnClick.Emit();
  Frame(120);
  EXPECT_EQ(Hints(), 0);
  EXPECT_FALSE(sent->Has("+watch_ad_reward=1"));

  sdk->SetRewardedOffer(RewardedOffer::Earned);
  hint->button->OnClick.Emit();
  Frame(120);
  EXPECT_EQ(Hints(), 3);
  EXPECT_EQ(hint->hintsCounter->Text(), "3");
  EXPECT_EQ(hint->hintsIncreaseLabel->Text(), "+3");
  EXPECT_TRUE(hint->availableRoot->GetNode().ActiveSelf());
  EXPECT_TRUE(sent->Has("watch_ad type=rewarded source=hints_popup"));
  EXPECT_TRUE(sent->Has("+watch_ad_reward=1"));
  // The puzzle was never asked.
  EXPECT_EQ(level.controller->HintsUsed(), 0);
  EXPECT_TRUE(level.controller->Data()->CompleteConnections().empty());
}

struct ZoomLog : engine::Object {
  std::vector<float> deltas;
  void OnZoom(const PuzzleZoomAppliedEvent& e) { deltas.push_back(e.delta); }
};

// Each press counts, moves the camera and is announced, also at the camera's limit.
TEST_F(OverlayTest, EachZoomPressIsCountedAndAnnounced) {
  Remote({});
  CompleteTutorials();
  const leveltest::Level level = StartHud("kite", Kite());
  auto zooms = std::make_shared<ZoomLog>();
  Quarnel::Foundation::EventBusExtension::SubscribeAssignable(*bus, zooms.get(), &ZoomLog::OnZoom);
  auto* zoom = Registered<ZoomButton>();
  ASSERT_NE(zoom, nullptr);
  camera->SetMaxZoom(4);
  const float start = camera->Zoom();
  zoom->increaseButton->OnClick.Emit();
  Frame(60);
  EXPECT_FLOAT_EQ(camera->Zoom(), start + 1);
  zoom->decreaseButton->OnClick.Emit();
  Frame(60);
  EXPECT_FLOAT_EQ(camera->Zoom(), start);
  zoom->decreaseButton->OnClick.Emit();  // already at the smallest zoom
  Frame(60);
  EXPECT_FLOAT_EQ(camera->Zoom(), start);
  EXPECT_EQ(zooms->deltas, (std::vector<float>{1, -1, -1}));
  EXPECT_EQ(level.controller->Data()->PuzzleSave()->TotalZoomsButton(), 3);

  zoom->SetIsInteractable(false);
  EXPECT_FALSE(zoom->IsInteractable());
  zoom->increaseButton->SetInteractable(true);
  EXPECT_FALSE(zoom->IsInteractable());  // both or nothing
  zoom->decreaseButton->SetInteractable(true);
  EXPECT_TRUE(zoom->IsInteractable());
}

// A level's HUD is the one the tutorial finds while it lives; a newer level's replaces it, and going
// away hands the place back.
TEST_F(OverlayTest, TheNewestHudIsTheOneRegistered) {
  Remote({});
  StartHud("one", Kite());
  GameplayOverlay* first = overlay;
  auto* firstHint = Registered<HintButton>();
  EXPECT_EQ(Registered<GameplayOverlay>(), first);
  EXPECT_EQ(first->HintButton(), firstHint);
  for (bool registered : {Registered<UndoButton>() != nullptr, Registered<ZoomButton>() != nullptr,
                          Registered<ReturnButton>() != nullptr, Registered<PuzzleHintLabel>() != nullptr})
    EXPECT_TRUE(registered);

  StartHud("two", Kite());
  EXPECT_EQ(Registered<GameplayOverlay>(), overlay);
  EXPECT_NE(Registered<HintButton>(), firstHint);
  engine::Destroy(overlay->GetNode().Parent());
  Frame();
  EXPECT_EQ(Registered<GameplayOverlay>(), first);
  EXPECT_EQ(Registered<HintButton>(), firstHint);
}

// A hidden button that the tutorial brings back plays its show animation and comes to rest.
TEST_F(OverlayTest, AShownButtonPopsInAndComesToRest) {
  Remote({});
  StartHud("one", Kite());
  auto* hint = Registered<HintButton>();
  engine::Node& node = hint->GetNode();
  auto* animator = node.GetComponent<engine::Animator>();
  node.SetActive(false);
  Frame();
  node.SetActive(true);
  hint->Show();
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Show");
  auto* face = node.Find("Face");
  EXPECT_LT(face->LocalScale().x, 1);
  Frame(30);
  EXPECT_EQ(animator->CurrentState(), "Default");
  EXPECT_FLOAT_EQ(face->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(face->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1);
}

// The zoom pair's highlight breathes until the tutorial resets it, and it comes back to rest.
TEST_F(OverlayTest, TheZoomHighlightEndsAtRest) {
  Remote({});
  CompleteTutorials();  // else the zoom tutorial keeps the button away
  StartHud("one", Kite());
  auto* zoom = Registered<ZoomButton>();
  auto* animator = zoom->GetNode().GetComponent<engine::Animator>();
  auto* face = zoom->GetNode().Find("Face");
  zoom->Highlight();
  Frame(18);
  EXPECT_EQ(animator->CurrentState(), "Highlight");
  EXPECT_GT(face->LocalScale().x, 1);
  zoom->ResetAnimations();
  Frame(2);
  EXPECT_EQ(animator->CurrentState(), "Default");
  EXPECT_FLOAT_EQ(face->LocalScale().x, 1);
}

// The "+N" rise: a second show completes the first before it starts again, and the end puts
// everything back.
TEST_F(OverlayTest, TheHintIndicatorRisesFadesAndResets) {
  Remote({});
  StartHud("one", Kite());
  auto* fx = Registered<HintButton>()->GetNode().GetComponent<HintButtonFXIndicator>();
  ASSERT_NE(fx, nullptr);
  int completed = 0;
  struct Counter : engine::Object {
    int* count = nullptr;
    void Done() { ++*count; }
  };
  auto counter = std::make_shared<Counter>();
  counter->count = &completed;
  fx->onAnimationCompleted.Connect(counter.get(), &Counter::Done);
  engine::Node& group = fx->targetCanvasGroup->GetNode();
  EXPECT_FALSE(group.ActiveSelf());
  fx->Show("+2", 0);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_TRUE(group.ActiveSelf());
  EXPECT_EQ(fx->label->Text(), "+2");
  Frame(6);
  EXPECT_GT(fx->targetCanvasGroup->Alpha(), 0);
  fx->Show("+3", 0.1F);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(fx->targetRectTransform->AnchoredPosition(), fx->from);
  Frame(60);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_FALSE(group.ActiveSelf());
  EXPECT_FLOAT_EQ(fx->targetCanvasGroup->Alpha(), fx->alphaFrom);
  EXPECT_EQ(fx->targetRectTransform->AnchoredPosition(), fx->from);
}

// Zoomed in, the arrow shows at the edge of the board's area and turns towards a star out of view;
// with every star in view again it hides.
TEST_F(OverlayTest, TheArrowPointsAtAStarOutOfView) {
  Remote({});
  CompleteTutorials();
  StartHud("kite", Kite());
  auto* arrow = overlay->GetNode().GetComponentInChildren<PuzzleOffscreenHelper>();
  ASSERT_NE(arrow, nullptr);
  Frame(30);
  EXPECT_EQ(arrow->State(), PuzzleOffscreenHelper::PointerState::Hidden);

  camera->SetMaxZoom(4);
  camera->SetZoom(4);
  camera->SetPositionOffset({-0.4F, -0.4F});  // star 0 in view, the others out of it
  Frame(30);
  ASSERT_EQ(arrow->State(), PuzzleOffscreenHelper::PointerState::Showed);
  ASSERT_NE(arrow->CurrentVertex(), nullptr);
  EXPECT_NE(arrow->CurrentVertex()->Data()->Index(), 0);
  auto* pointer = arrow->GetNode().Find("Arrow");
  const glm::vec2 area = engine::ui::RectTransform::Of(arrow->GetNode()).Size();
  const glm::vec3 at = pointer->LocalPosition();
  // On the inner border of the area.
  EXPECT_TRUE(std::abs(std::abs(at.x) - ((area.x - 96) / 2)) < 0.5F ||
              std::abs(std::abs(at.y) - ((area.y - 96) / 2)) < 0.5F);
  EXPECT_FLOAT_EQ(pointer->Find("Face")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1);

  camera->SetZoom(1);
  camera->SetPositionOffset({0, 0});
  Frame(30);
  EXPECT_EQ(arrow->State(), PuzzleOffscreenHelper::PointerState::Hidden);
  EXPECT_FLOAT_EQ(pointer->Find("Face")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0);
}

// Return offers its interstitial at once, covers the screen, switches under the cover, and the cover
// lifts 0.35 s after the switch.
TEST_F(OverlayTest, ReturnSwitchesToTheCollectionUnderTheCover) {
  Remote({});
  CompleteTutorials();
  EnableCollection();
  sdk->SetInterstitialOffer(Quarnel::Modules::MovasiSDK::InterstitialOffer::Shown);
  StartHud("kite", Kite());
  sdk->TakeCalls();
  auto& loaders = Director::UI()->Loaders;
  Registered<ReturnButton>()->button->OnClick.Emit();
  const auto calls = sdk->TakeCalls();
  EXPECT_TRUE(std::ranges::any_of(calls, [](const auto& call) {
    return call.kind == "ad" && call.name == "interstitial" &&
           call.detail["placement"] == "ad_interstitial_return_button";
  }));
  ASSERT_EQ(loaders.Count(), 1U);
  EXPECT_EQ(Director::Playgrounds()->CurrentPlayground(), nullptr);  // not before the cover is up
  int frames = 0;
  while (!Director::Playgrounds()->GetCurrentPlayground<CollectionPlayground>() && frames < 120) {
    Frame();
    ++frames;
  }
  ASSERT_NE(Director::Playgrounds()->GetCurrentPlayground<CollectionPlayground>(), nullptr);
  EXPECT_EQ(loaders.Count(), 1U);
  Frame(18);  // 0.3 s
  EXPECT_EQ(loaders.Count(), 1U);
  Frame(60);
  EXPECT_EQ(loaders.Count(), 0U);
  Frame(120);
  EXPECT_TRUE(sent->Has("watch_ad type=interstitial source=return_button"));
  EXPECT_TRUE(sent->Has("+watch_ad_interstitial=1"));
}

// Once the last triangle is drawn the win belongs to the level-complete screen: Return does nothing.
TEST_F(OverlayTest, ReturnIsIgnoredOnceThePictureIsComplete) {
  Remote({});
  CompleteTutorials();
  EnableCollection();
  const leveltest::Level level = StartHud("kite", Kite());
  while (level.controller->TrianglesLeft() > 0 && level.controller->TryUseHint()) {
  }
  ASSERT_EQ(level.controller->TrianglesLeft(), 0);
  sdk->TakeCalls();
  Registered<ReturnButton>()->button->OnClick.Emit();
  Frame(60);
  EXPECT_TRUE(std::ranges::none_of(sdk->TakeCalls(), [](const auto& call) { return call.kind == "ad"; }));
  EXPECT_EQ(Director::UI()->Loaders.Count(), 0U);
  EXPECT_EQ(Director::Playgrounds()->CurrentPlayground(), nullptr);
}

}  // namespace
}  // namespace hudtest
