#include "game/level/LevelFixture.h"

#include "game/model/PuzzleFixture.h"
#include "gameplay/camera/GameplayCameraAnimator.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleLineView.h"

#include "data/puzzle/PuzzleTextures.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include "engine/render/Png.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace leveltest {
namespace {

int Open(const Level& level) { return static_cast<int>(level.view->GetAvailableVertices().size()); }

// The player draws every line by dragging from star to star; the picture completes once, and then the
// board takes no more input.
TEST_F(LevelTest, ALevelPlayedWithTheFingerCompletes) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  auto* input = AddInput();
  Frame();
  EXPECT_EQ(log->opened, (std::vector<int>{0}));
  EXPECT_EQ(Open(level), 3);

  Drag(level, 0, 1);
  EXPECT_EQ(level.view->LineCount(), 1u);
  EXPECT_TRUE(level.view->HasLine(0, 1));
  Drag(level, 1, 2);
  Drag(level, 2, 0);
  EXPECT_EQ(level.view->Triangles().size(), 1u);
  Frame(3);  // the fills end, the stars go, the next segment opens
  EXPECT_EQ(log->opened, (std::vector<int>{0, 1}));
  EXPECT_EQ(log->complete, 0);

  Drag(level, 1, 3);
  Drag(level, 3, 2);
  Frame(3);
  EXPECT_EQ(level.controller->TrianglesLeft(), 0);
  EXPECT_EQ(log->complete, 1);
  EXPECT_EQ(level.view->Triangles().size(), 2u);
  EXPECT_FALSE(level.controller->TryUseHint());
  EXPECT_EQ(level.controller->HintsUsed(), 0);
  for (auto kind :
       {PuzzleInputType::Connection, PuzzleInputType::DoubleTap, PuzzleInputType::Zoom, PuzzleInputType::Movement})
    EXPECT_TRUE(input->IsBlocked(kind));
  // No drag line is left on the board.
  EXPECT_FALSE(level.view->HasLine(0));
}

// A drag that ends off any star, or on the start, draws nothing and says nothing.
TEST_F(LevelTest, AnAbandonedDragLeavesNothing) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  AddInput();
  Frame();
  const glm::vec2 from = VertexScreen(level, 0);
  Touch({{0, engine::TouchPhase::Began, from, {}}});
  // The drag line (the only line on the board) reaches the finger in the frame the finger moved.
  for (const glm::vec2 move : {glm::vec2(60, 0), glm::vec2(90, 45)}) {
    Touch({{0, engine::TouchPhase::Moved, from + move, {}}});
    const auto* drag = engine::SceneManager::Current().FindObjectOfType<PuzzleLineView>();
    ASSERT_NE(drag, nullptr);
    const glm::vec2 finger = camera->ScreenToWorldPoint(from + move);
    EXPECT_NEAR(drag->EndPosition().x, finger.x, 1e-4F);
    EXPECT_NEAR(drag->EndPosition().y, finger.y, 1e-4F);
  }
  Touch({{0, engine::TouchPhase::Moved, from + glm::vec2(-300, -300), {}}});
  Touch({{0, engine::TouchPhase::Ended, from + glm::vec2(-300, -300), {}}});
  Frame();
  EXPECT_EQ(level.view->LineCount(), 0u);
  EXPECT_TRUE(log->added.empty());
  EXPECT_EQ(log->failed, 0);
}

// While one level replaces another both live: each hears only its own puzzle's lines, and the new
// level's input works the new level.
TEST_F(LevelTest, TwoLevelsSideBySideKeepToTheirOwnPuzzles) {
  const Level old = StartLevel("old", TwoSegmentPreset());
  const Level next = StartLevel("next", TwoSegmentPreset());
  AddInput();
  Frame();
  Drag(next, 0, 1);
  EXPECT_TRUE(next.view->HasLine(0, 1));
  EXPECT_EQ(old.view->LineCount(), 0u);
  EXPECT_TRUE(old.controller->Data()->CompleteConnections().empty());
  ASSERT_TRUE(old.controller->TryAddConnection(1, 2));
  EXPECT_TRUE(old.view->HasLine(1, 2));
  EXPECT_FALSE(next.view->HasLine(1, 2));
}

// The camera of the level that is being left does not centre on the segments of the level loading
// beside it.
TEST_F(LevelTest, ALevelsCameraCentresOnlyOnItsOwnSegments) {
  const Level old = StartLevel("old", TwoSegmentPreset());
  const Level next = StartLevel("next", TwoSegmentPreset());
  auto* animator = camera->GetNode().AddComponent<GameplayCameraAnimator>();
  animator->Follow(*old.controller);
  const PuzzleSegmentBounds bounds{{0.4F, 0.5F, 0}, {0.5F, 0.5F, 0}};
  bus->Publish(PuzzleSegmentOpenedEvent{1, bounds, next.controller->Data()});
  EXPECT_EQ(animator->State(), GameplayCameraAnimator::AnimationState::None);
  EXPECT_FALSE(camera->IsBlocked());
  bus->Publish(PuzzleSegmentOpenedEvent{1, bounds, old.controller->Data()});
  EXPECT_EQ(animator->State(), GameplayCameraAnimator::AnimationState::Centring);
}

// A pan that ended Failed (a finger moved while the camera centred, rested and lifted) is reset like
// a canceled one, so the next drag still draws.
TEST_F(LevelTest, AFailedPanDoesNotBlockDrawing) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  auto* input = AddInput();
  Frame();
  input->PanRecognizer().SetState(GestureState::Failed);
  Drag(level, 0, 1);
  EXPECT_TRUE(level.view->HasLine(0, 1));
}

// The segment's stars are released while a finger draws: the drag ends there and then, and lifting the
// finger over a star of the next segment judges nothing.
TEST_F(LevelTest, ReleasedStarsAbandonTheRunningDrag) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  auto* input = AddInput();
  Frame();
  ASSERT_TRUE(level.controller->TryAddConnection(0, 1));
  ASSERT_TRUE(level.controller->TryAddConnection(1, 2));
  const glm::vec2 from = VertexScreen(level, 2);
  Touch({{0, engine::TouchPhase::Began, from, {}}});
  Touch({{0, engine::TouchPhase::Moved, from + glm::vec2(40, 0), {}}});
  ASSERT_EQ(input->State(), PuzzleInputState::Connecting);
  // A hint draws the last line; the segment completes and its stars go after the fill.
  ASSERT_TRUE(level.controller->TryUseHint());
  EXPECT_EQ(level.controller->HintsUsed(), 1);
  Touch({{0, engine::TouchPhase::Moved, from + glm::vec2(80, 0), {}}});
  Touch({{0, engine::TouchPhase::Moved, VertexScreen(level, 3), {}}});
  // The finger now rests on a star of the next segment: a fresh press, no drag.
  EXPECT_NE(input->State(), PuzzleInputState::Connecting);
  EXPECT_FALSE(level.view->HasLine(0));
  const auto added = log->added.size();
  Touch({{0, engine::TouchPhase::Ended, VertexScreen(level, 3), {}}});
  Frame();
  EXPECT_EQ(log->added.size(), added);
  EXPECT_EQ(log->failed, 0);
  // The next drag works again.
  Drag(level, 1, 3);
  EXPECT_TRUE(level.view->HasLine(1, 3));
}

struct Filler : engine::Object {
  PuzzleView* view = nullptr;
  void OnTriangle(const PuzzleTriangleCompleteEvent& e) { view->FillTriangle(e.triangle->Index(), e.lastConnection); }
};

// A level destroyed while its segment's fill runs stops after the wait: the next segment never opens.
TEST_F(LevelTest, ADestroyedLevelStopsBetweenSegments) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  Frame();
  ASSERT_TRUE(level.controller->TryAddConnection(0, 1));
  ASSERT_TRUE(level.controller->TryAddConnection(1, 2));
  // The fill animates, as with the remote switch on.
  auto filler = std::make_shared<Filler>();
  filler->view = level.view;
  Quarnel::Foundation::EventBusExtension::SubscribeAssignable(*bus, filler.get(), &Filler::OnTriangle);
  ASSERT_TRUE(level.controller->TryAddConnection(2, 0));
  Frame(2);
  EXPECT_EQ(log->opened, (std::vector<int>{0}));
  engine::Destroy(level.board);
  Frame(60);
  EXPECT_EQ(log->opened, (std::vector<int>{0}));
  EXPECT_EQ(log->complete, 0);
}

// --- Views ---

TEST_F(LevelTest, TheNearestStarIsHitAndTiesGoToTheLowerIndex) {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.1F, 0).Vertex(0.1F, 0).Vertex(0.9F, 0.9F).FilledTriangle(0, 1, 2);
  const Level level = StartLevel("tie", builder.Build());
  PuzzleVertexView* hit = nullptr;
  ASSERT_TRUE(level.view->TryGetVertex(glm::vec2(0, 0), hit));
  EXPECT_EQ(hit->Data()->Index(), 0);
  ASSERT_TRUE(level.view->TryGetVertex(glm::vec2(0.05F, 0), hit));
  EXPECT_EQ(hit->Data()->Index(), 1);
  // Radius 0.15 + 0.006 x 2 lines, plus the touch margin; halved at zoom 2.
  const float reach = 0.15F + 0.012F + 0.06F;
  EXPECT_FLOAT_EQ(hit->CurrentRadius(), 0.162F);
  EXPECT_TRUE(level.view->TryGetVertex(glm::vec2(0.9F - reach + 0.001F, 0.9F), hit));
  level.view->SetScaleMultiplier(0.5F);
  EXPECT_FALSE(level.view->TryGetVertex(glm::vec2(0.9F - (reach / 2) - 0.001F, 0.9F), hit));
  EXPECT_TRUE(level.view->TryGetVertex(glm::vec2(0.9F - (reach / 2) + 0.001F, 0.9F), hit));
}

TEST_F(LevelTest, ALineStretchesBetweenItsEnds) {
  const Level level = StartLevel("two", TwoSegmentPreset());
  auto* line = level.view->AddLine(7, {0, 0}, {0, 1});
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->Length(), 1.0F);
  EXPECT_NEAR(line->GetNode().LocalEulerAngles().z, 90.0F, 1e-3F);
  EXPECT_FLOAT_EQ(line->GetNode().LocalScale().y, line->Width());
  line->SetDotsOffset(2.5F);
  EXPECT_FLOAT_EQ(line->DotsOffset(), 0.5F);
  line->SetDotsOffset(-0.5F);
  EXPECT_FLOAT_EQ(line->DotsOffset(), -0.5F);
  // The same id moves the line; RemoveLineFromTrack takes only the last one.
  EXPECT_EQ(level.view->AddLine(7, {0, 0}, {1, 0}), line);
  EXPECT_EQ(level.view->LineCount(), 1u);
  EXPECT_EQ(level.view->RemoveLineFromTrack(7), line);
  EXPECT_EQ(level.view->RemoveLineFromTrack(7), nullptr);
}

// A realistic level's board and icon show the picture its preset names, read once from the content
// folder; a flat level draws its colours on white, and a missing picture is an error that names it.
TEST_F(LevelTest, ARealisticPictureShowsItsOwnTexture) {
  const testkit::TempDir content("realistic");
  std::filesystem::create_directories(content.Path() / "textures");
  engine::WritePng({{2, 2}, std::vector<std::uint8_t>(16, 200)}, content.Path() / "textures" / "two.png");
  PuzzleTextures::SetContentFolder(content.Path());

  auto realistic = TwoSegmentPreset();
  realistic->isRealistic = true;
  realistic->texture = "textures/two.png";
  const Level level = StartLevel("two", realistic);
  const auto& material = level.view->TrianglesMesh()->Material();
  ASSERT_NE(material->mainTexture, nullptr);
  EXPECT_EQ(material->mainTexture->Size(), glm::ivec2(2, 2));
  EXPECT_EQ(material->parameters.FloatOr("_Realistic", -1), 1.0F);
  auto* icon = engine::Node::Create("Icon")->AddComponent<UIPuzzleIconRenderer>();
  icon->GetNode().AddComponent<engine::ui::RectTransform>();
  icon->SetPuzzlePreset(realistic);
  EXPECT_EQ(icon->Texture(), material->mainTexture);

  const Level flat = StartLevel("flat", TwoSegmentPreset());
  EXPECT_EQ(flat.view->TrianglesMesh()->Material()->mainTexture, nullptr);
  EXPECT_EQ(flat.view->TrianglesMesh()->Material()->parameters.FloatOr("_Realistic", -1), 0.0F);

  realistic->texture = "textures/gone.png";
  EXPECT_EQ(PuzzleTextures::Of(*realistic), nullptr);
  EXPECT_EQ(PuzzleTextures::Of(*realistic), nullptr);
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("gone.png"), std::string::npos);
}

}  // namespace
}  // namespace leveltest
