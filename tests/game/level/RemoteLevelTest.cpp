#include "game/data/ContentFixture.h"
#include "game/level/LevelFixture.h"
#include "game/model/PuzzleFixture.h"
#include "gameplay/controller/HintsController.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

namespace leveltest {
namespace {

// Two triangles side by side in one segment; 0 and 3 need no line between them.
std::shared_ptr<PuzzlePreset> Kite() {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.9F, 0.6F);
  builder.FilledTriangle(0, 1, 2).Line(1, 3).Line(3, 2).Triangle(1, 3, 2);
  return builder.Build();
}

class RemoteLevelTest : public LevelTest {
 protected:
  void Configure(nlohmann::json remote) {
    Quarnel::Foundation::AppHostSettings::Provide(settings);
    Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>(std::move(remote)));
    Quarnel::Foundation::AppHost::Configure();
    testkit::TakeErrors();
  }
  ~RemoteLevelTest() override {
    if (inactivity) inactivity->Dispose();
    if (hints) hints->Dispose();
    Quarnel::Foundation::AppHost::Reset();
    Quarnel::Foundation::AppHostSettings::Provide(nullptr);
  }
  void StartHints(const Level& level) {
    hints = std::make_shared<HintsController>(level.controller, container->GetService<IGameplayCameraController>());
    hints->Subscribe();
    inactivity = std::make_shared<InactivityHandler>(hints, 5.0F);
    inactivity->Subscribe();
  }
  std::shared_ptr<Quarnel::Foundation::AppHostSettings> settings =
      std::make_shared<Quarnel::Foundation::AppHostSettings>();
  std::shared_ptr<HintsController> hints;
  std::shared_ptr<InactivityHandler> inactivity;
};

// With two wrong attempts allowed, the third from the same star shows a dotted line to a star it
// needs; drawing that line ends the hint.
TEST_F(RemoteLevelTest, RepeatedWrongAttemptsShowADottedLine) {
  Configure({{"is_undo_step_available", false}, {"errors_count_before_line_hint", 2}});
  const Level level = StartLevel("kite", Kite());
  StartHints(level);
  AddInput();
  Frame();
  Drag(level, 0, 3);
  Drag(level, 0, 3);
  EXPECT_EQ(log->failed, 2);
  EXPECT_FALSE(hints->Has(HintsState::DottedLineHint));
  Drag(level, 0, 3);
  EXPECT_EQ(log->failed, 3);
  ASSERT_TRUE(hints->Has(HintsState::DottedLineHint));
  const int suggested = hints->LineID();
  EXPECT_TRUE(level.view->HasLine(suggested));
  EXPECT_TRUE(suggested == PuzzleView::GetLineID(0, 1) || suggested == PuzzleView::GetLineID(0, 2));
  const int partner = suggested == PuzzleView::GetLineID(0, 1) ? 1 : 2;
  Drag(level, 0, partner);
  EXPECT_FALSE(hints->Has(HintsState::DottedLineHint));
  EXPECT_EQ(hints->LineID(), -1);
  EXPECT_EQ(level.view->LineCount(), 1u);  // the hint's line became the drawn one
}

// Attempts that alternate between two stars restart the count: no hint.
TEST_F(RemoteLevelTest, AlternatingAttemptsShowNoHint) {
  Configure({{"is_undo_step_available", false}, {"errors_count_before_line_hint", 2}});
  const Level level = StartLevel("kite", Kite());
  StartHints(level);
  AddInput();
  Frame();
  for (int i = 0; i < 2; ++i) {
    Drag(level, 0, 3);
    Drag(level, 3, 0);
  }
  EXPECT_EQ(log->failed, 4);
  EXPECT_FALSE(hints->Has(HintsState::DottedLineHint));
}

// Five quiet seconds make two joinable stars pulse; the next line stops them and restarts the count.
TEST_F(RemoteLevelTest, AQuietSpellMakesTwoStarsPulse) {
  Configure({{"is_inactivity_hint_enabled", true}});
  const Level level = StartLevel("kite", Kite());
  StartHints(level);
  Frame(299);
  EXPECT_FALSE(hints->Has(HintsState::InactivityHint));
  Frame(2);
  ASSERT_TRUE(hints->Has(HintsState::InactivityHint));
  std::vector<PuzzleVertexView*> pulsing;
  for (auto* view : level.view->GetAvailableVertices()) {
    if (view->CurrentHighlight() == "wave_loop") pulsing.push_back(view);
  }
  ASSERT_EQ(pulsing.size(), 2u);
  EXPECT_TRUE(pulsing[0]->Data()->ContainsRequiredAvailableAndInactiveConnection(*pulsing[1]->Data()));
  // A touch that ends in "default" does not end the pulse.
  pulsing[0]->HighlightDefault();
  EXPECT_EQ(pulsing[0]->CurrentHighlight(), "wave_loop");
  ASSERT_TRUE(level.controller->TryAddConnection(pulsing[0]->Data()->Index(), pulsing[1]->Data()->Index()));
  EXPECT_FALSE(hints->Has(HintsState::InactivityHint));
  EXPECT_FLOAT_EQ(inactivity->Timer(), 0.0F);
}

// Two presses on one star within 0.25 s take its wrong lines away, counted as one double-tap undo;
// slower ones, or presses on two stars, do not.
TEST_F(RemoteLevelTest, ADoubleTapRemovesAStarsWrongLines) {
  Configure({{"is_undo_step_available", true}});
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  Drag(level, 0, 3);
  ASSERT_EQ(level.controller->Data()->ActiveConnections().size(), 1u);
  const auto tap = [&](int vertex, int framesAfter) {
    Touch({{0, engine::TouchPhase::Began, VertexScreen(level, vertex), {}}});
    Touch({{0, engine::TouchPhase::Ended, VertexScreen(level, vertex), {}}});
    Frame(framesAfter);
  };
  tap(0, 16);
  tap(0, 0);  // 0.3 s after the first
  EXPECT_EQ(level.controller->Data()->ActiveConnections().size(), 1u);
  Frame(30);
  tap(0, 0);
  tap(3, 0);  // another star
  EXPECT_EQ(level.controller->Data()->ActiveConnections().size(), 1u);
  Frame(30);
  EXPECT_EQ(level.controller->Data()->SegmentDoubleTapUndosCount(), 0);
  tap(0, 10);
  tap(0, 0);  // 0.2 s after the first
  EXPECT_TRUE(level.controller->Data()->ActiveConnections().empty());
  EXPECT_FALSE(level.view->HasLine(0, 3));
  // One double-tap undo in the segment's statistics, and no undo.
  EXPECT_EQ(level.controller->Data()->SegmentDoubleTapUndosCount(), 1);
  EXPECT_EQ(level.controller->Data()->SegmentUndosCount(), 0);
  tap(0, 10);
  tap(0, 0);  // nothing left to take away
  EXPECT_EQ(level.controller->Data()->SegmentDoubleTapUndosCount(), 1);
}

struct RemovalLog : engine::Object {
  int removed = 0;
  int undos = 0;
  void OnRemoved(const PuzzleConnectionRemovedEvent& /*e*/) { ++removed; }
  void OnUndo(const PuzzleUndoPerformedEvent& /*e*/) { ++undos; }
};

// A wrong line left on the board goes with one undo, which is counted once; listeners hear the removal
// twice. With nothing left to undo the press is refused.
TEST_F(RemoteLevelTest, UndoTakesTheWrongLineBack) {
  Configure({{"is_undo_step_available", true}});
  const Level level = StartLevel("kite", Kite());
  auto removals = std::make_shared<RemovalLog>();
  Quarnel::Foundation::EventBusExtension::SubscribeAssignable(*bus, removals.get(), &RemovalLog::OnRemoved);
  Quarnel::Foundation::EventBusExtension::SubscribeAssignable(*bus, removals.get(), &RemovalLog::OnUndo);
  AddInput();
  Frame();
  Drag(level, 0, 3);
  ASSERT_TRUE(level.view->HasLine(0, 3));
  EXPECT_EQ(log->failed, 0);  // left on the board, it sounds correct
  EXPECT_TRUE(level.controller->TryUndo());
  EXPECT_FALSE(level.view->HasLine(0, 3));
  EXPECT_EQ(level.controller->Data()->SegmentUndosCount(), 1);
  EXPECT_EQ(removals->removed, 2);
  EXPECT_EQ(removals->undos, 1);
  EXPECT_FALSE(level.controller->TryUndo());
  EXPECT_EQ(removals->undos, 1);
}

// A wrong line takes one of a star's slots: with its last slot so taken it shows 0 and the "incorrect"
// look; undone, it needs a line again; with every line drawn it is hidden and cannot be touched.
TEST_F(RemoteLevelTest, AStarFilledByAWrongLineLooksIncorrect) {
  Configure({{"is_undo_step_available", true}});
  const Level level = StartLevel("kite", Kite());
  ASSERT_TRUE(level.controller->TryAddConnection(0, 3));  // wrong, left on the board
  ASSERT_TRUE(level.controller->TryAddConnection(0, 1));
  PuzzleVertexView* star = nullptr;
  ASSERT_TRUE(level.view->TryGetVertex(0, star));
  EXPECT_EQ(star->ConnectionsLabel()->Text(), "0");
  EXPECT_EQ(star->CurrentHighlight(), "incorrect");
  EXPECT_FLOAT_EQ(star->CurrentRadius(), 0.15F);
  ASSERT_TRUE(level.controller->TryUndo());
  EXPECT_EQ(star->ConnectionsLabel()->Text(), "1");
  EXPECT_EQ(star->CurrentHighlight(), "default");
  ASSERT_TRUE(level.controller->TryAddConnection(0, 2));
  EXPECT_FALSE(star->GetNode().Child(0)->ActiveSelf());
  PuzzleVertexView* hit = nullptr;
  EXPECT_FALSE(level.view->TryGetVertex(glm::vec2(-0.5F, -0.5F), hit));
}

// A refused line flashes both stars red, and a second later they look as they did; three refusals
// from one star leave no star red.
TEST_F(RemoteLevelTest, ARefusedLinesFlashPasses) {
  Configure({{"is_undo_step_available", false}});
  const Level level = StartLevel("kite", Kite());
  AddInput();
  Frame();
  PuzzleVertexView* stars[4] = {};
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(level.view->TryGetVertex(i, stars[i]));
  const auto red = [&](int i) {
    const auto* background = stars[i]->MainBackground();
    return background->Color() != background->BaseColor();
  };
  Drag(level, 0, 3);
  EXPECT_EQ(log->failed, 1);
  Frame(6);
  EXPECT_TRUE(red(0));
  EXPECT_TRUE(red(3));
  Frame(60);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(red(i)) << "star " << i;
    EXPECT_EQ(stars[i]->CurrentHighlight(), "default") << "star " << i;
  }
  for (int attempt = 0; attempt < 3; ++attempt) Drag(level, 3, 0);
  Frame(60);
  EXPECT_EQ(log->failed, 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(red(i)) << "star " << i;
}

TEST(OffscreenPointer, TheArrowLeavesTheSquareByTheFirstEdgeItCrosses) {
  EXPECT_EQ(PuzzleOffscreenHelper::BorderCrossing({0, 3}), glm::vec2(0, 1));
  EXPECT_EQ(PuzzleOffscreenHelper::BorderCrossing({3, 0}), glm::vec2(1, 0));
  EXPECT_EQ(PuzzleOffscreenHelper::BorderCrossing({-2, -2}), glm::vec2(-1, -1));
  EXPECT_EQ(PuzzleOffscreenHelper::BorderCrossing({2, 2}), glm::vec2(1, 1));
  EXPECT_EQ(PuzzleOffscreenHelper::BorderCrossing({0.5F, 0.5F}), glm::vec2(0, 0));
}

}  // namespace
}  // namespace leveltest
