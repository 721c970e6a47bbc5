/*
 * Checks the scrolling list of level blocks: cell and block sizes, locked and open headers, reused
 * level buttons, picture loading, and the filling and restoring of the scroll position. A test
 * first calls Start with its blocks and then Collection(), which builds the view from its template
 * under the fixture's canvas. Frames then lets layout and filling run before anything is read.
 * From there a test goes through Carousel() to a block's container, its view and its buttons.
 * Progress and remote values set before Collection() are what the view is built from; some tests
 * change them later and trigger the update themselves.
 */
#include "engine/ui/kit/Theme.h"
#include "ui/menu/CollectionController.h"
#include "ui/menu/blocks/LevelButton.h"
#include "ui/menu/blocks/LevelsBlockView.h"
#include "ui/menu/carousel/CarouselScrollComponent.h"
#include "ui/screens/InfoPopUps.h"

#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using namespace Quarnel::Pellion::UI;

class BlocksTest : public MenuTest {
 protected:
  // Call after Start. The template has to carry a CollectionController, since the result is
  // dereferenced unchecked. Stretch makes the view fill the canvas, which the tests that measure
  // the list's width or its viewport rely on.
  CollectionController& Collection() {
    auto* node = engine::Templates::Instantiate("UI/Collections/CollectionV1", &Canvas());
    auto* controller = node->GetComponent<CollectionController>();
    engine::ui::RectTransform::Of(*node).Stretch();
    return *controller;
  }
  CarouselScrollComponent& Carousel(CollectionController& controller) { return *controller.carouselScrollComponent; }
};

// A screen in pixels and the cell side expected on it. The expected sides follow the ratio of
// width to height: 1080 / 1920 = 0.5625 gives 548.59 and 1536 / 2048 = 0.75 gives 731.45, both
// about 975.27 times the ratio. A new case can be worked out the same way.
struct CellCase {
  glm::ivec2 screen;
  float cell;
};

class BlockShapeTest : public BlocksTest, public testing::WithParamInterface<CellCase> {};

// 1536 x 2048 is a tablet, yet 4:3 gets two columns; 1400 x 1980 is a tablet whose three cells would not
// fit across.
INSTANTIATE_TEST_SUITE_P(Screens, BlockShapeTest,
                         testing::Values(CellCase{{1080, 1920}, 548.59F}, CellCase{{1536, 2048}, 731.45F},
                                         CellCase{{1400, 1980}, 689.58F}, CellCase{{1080, 2160}, 487.63F}));

// Five levels in two columns leave the last row half full, and it still counts as a whole row,
// hence the factor 3. On the 1080 x 1920 screen that is 3 * (548.59 + 40) = 1765.77 for the first
// block. The second has an unlock count of 10, so its header adds 170 and makes it 1935.77.
TEST_P(BlockShapeTest, ABlockIsItsHeaderAndTwoColumnRowsHighAndCellsFollowTheScreen) {
  const CellCase c = GetParam();
  Start({{"First", 0, Levels("A", 5)}, {"Second", 10, Levels("B", 5)}}, c.screen);
  auto& controller = Collection();
  Frames(3);
  EXPECT_NEAR(LevelsBlockView::CELL_GRID_HEIGHT(), c.cell, 0.01);
  const auto& blocks = Director::Content()->GetLevelsProgression().Blocks();
  const float cell = LevelsBlockView::CELL_GRID_HEIGHT();
  EXPECT_FLOAT_EQ(blocks[0].GetItemHeight(), 3 * (cell + 40));
  EXPECT_FLOAT_EQ(blocks[1].GetItemHeight(), 170 + 3 * (cell + 40));
  // A container's view can be null while the carousel has not filled it, so the tests here assert
  // on it before they go on.
  auto* view = Carousel(controller).Container(0)->View();
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->CellSize(), c.cell, 0.01);
  EXPECT_EQ(view->levelButtonsRoot->Settings().constraintCount, 2);
  // The cells fit across the list.
  const float width = view->levelButtonsRoot->GetRectTransform().Size().x;
  EXPECT_LE(2 * c.cell + view->levelButtonsRoot->Settings().spacing.x, width);
}

// Nine levels are complete and the second block asks for 12, so the header reads "9 / 12" and the
// pop-up names the difference, 3.
TEST_F(BlocksTest, ALockedBlockShowsItsConditionAndRefusesATap) {
  Start({{"First", 0, Levels("A", 9)}, {"Second", 12, Levels("B", 2)}});
  for (int i = 1; i <= 9; ++i) Progress().CompleteLevel("A" + std::to_string(i));
  auto& controller = Collection();
  Frames(3);
  auto* locked = Carousel(controller).Container(1)->View();
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->conditionRoot->ActiveSelf());
  EXPECT_EQ(locked->conditionLabel->Text(), "9 / 12");
  EXPECT_TRUE(locked->conditionIcon->ActiveSelf());
  LevelButton* button = locked->FindButton("B1");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsUnlocked());
  EXPECT_TRUE(button->closedRoot->ActiveSelf());
  // The click is emitted on the button itself, so its own handler has to do the refusing. One
  // screen, the pop-up, appears. No loader starts, and level transitions stay available, so a
  // refused tap does not block the next one.
  button->Button()->OnClick.Emit();
  EXPECT_EQ(Stacks().Screens.Count(), 1U);
  EXPECT_NE(ScreenText(0).find("Complete 3 more levels"), std::string::npos) << ScreenText(0);
  EXPECT_EQ(Stacks().Loaders.Count(), 0U);
  EXPECT_TRUE(LevelButton::IsLevelTransitionAvailable());
  // The first block's unlock count is 0, so it has no condition to show.
  EXPECT_FALSE(Carousel(controller).Container(0)->View()->conditionRoot->ActiveSelf());
}

// An open block still says how many levels opened it, but shows no padlock.
TEST_F(BlocksTest, AnOpenBlocksHeaderShowsItsCountWithoutAPadlock) {
  Start({{"First", 0, Levels("A", 9)}, {"Second", 12, Levels("B", 2)}, {"Third", 0, Levels("C", 6)}});
  for (int i = 1; i <= 9; ++i) Progress().CompleteLevel("A" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) Progress().CompleteLevel("C" + std::to_string(i));
  auto& controller = Collection();
  Frames(3);
  auto* open = Carousel(controller).Container(1)->View();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->conditionRoot->ActiveSelf());
  EXPECT_EQ(open->conditionLabel->Text(), "12 / 12");
  EXPECT_FALSE(open->conditionIcon->ActiveSelf());
  EXPECT_TRUE(open->FindButton("B1")->IsUnlocked());
}

// The button is used again in place, as the pool does where the next level's cell is on screen, and
// across a change of style.
TEST_F(BlocksTest, APooledButtonShowsOnlyItsOwnLevelsMarksAndColour) {
  Start({{"First", 0, {{"R", "Rewarded"}, {"D", "Default"}, {"P", "Default"}}}});
  remote->values["is_rewarded_level_popup_available"] = true;
  Progress().SetLevelInProgress("P");
  auto* button = engine::Templates::Instantiate("UI/Collections/LevelButton", &Canvas())->GetComponent<LevelButton>();
  const auto quiet = [](const char* style) { return engine::ui::kit::GetTheme(style).textMuted; };
  const auto content = Director::Content();
  button->Initialize(*content->GetLevelConfig("R"), 1, true);
  EXPECT_EQ(button->numberLabel->Color(), button->videoColor);
  EXPECT_TRUE(button->newVideoIconRoot->ActiveSelf());
  EXPECT_FALSE(button->videoIconRoot->ActiveSelf());
  Director::Inventory()->General().SetStyle("dark");
  EXPECT_EQ(button->numberLabel->Color(), button->videoColor);
  button->Initialize(*content->GetLevelConfig("D"), 2, true);
  EXPECT_EQ(button->numberLabel->Color(), quiet("dark"));
  Director::Inventory()->General().SetStyle("default");
  EXPECT_EQ(button->numberLabel->Color(), quiet("default"));
  button->Initialize(*content->GetLevelConfig("R"), 1, true);
  EXPECT_EQ(button->numberLabel->Color(), button->videoColor);
  button->Initialize(*content->GetLevelConfig("D"), 2, true);
  EXPECT_EQ(button->numberLabel->Color(), quiet("default"));
  EXPECT_FALSE(button->newVideoIconRoot->ActiveSelf());
  EXPECT_FALSE(button->continueLabel->ActiveSelf());
  EXPECT_EQ(button->numberLabel->Text(), "2");
  button->Initialize(*content->GetLevelConfig("P"), 3, true);
  EXPECT_TRUE(button->continueLabel->ActiveSelf());
  EXPECT_TRUE(button->incompleteRoot->ActiveSelf());
}

// The level is made by hand under an id that Start did not set up, so Initialize finds no asset
// for it and throws instead of leaving a half-filled button.
TEST_F(BlocksTest, ALevelWithoutAssetGetsNoButton) {
  Start({{"First", 0, Levels("A", 1)}});
  auto* button = engine::Templates::Instantiate("UI/Collections/LevelButton", &Canvas())->GetComponent<LevelButton>();
  EXPECT_THROW(button->Initialize(LevelConfig("ghost", LevelType::Default), 1, true), engine::InvalidOperationError);
  testkit::TakeErrors();  // the catalogue names the missing asset
}

TEST_F(BlocksTest, VisibleCompletedLevelsShowTheirPictureAndAFailedLoadStillLetsStartUpGoOn) {
  Start({{"First", 0, Levels("A", 4)}});
  Progress().CompleteLevel("A1");
  Progress().CompleteLevel("A2");
  // Marked as broken before the view is built, so that the first load of this picture is the one
  // that fails.
  broken.insert("A2");
  auto& controller = Collection();
  // The wait ends when the required pictures are settled, which is not the same as loaded. A2 ends
  // up settled but not loaded and keeps its spinner, and the wait still succeeds; waiting for a
  // loaded state would hold up the start for good. A3 is not complete, so its picture is not
  // required at all.
  auto waiting = controller.WaitRequiredIconsToLoad({});
  Frames(6);
  EXPECT_TRUE(waiting.IsSucceeded());
  testkit::TakeErrors();  // the broken asset's load
  auto* view = Carousel(controller).Container(0)->View();
  LevelButton* good = view->FindButton("A1");
  LevelButton* bad = view->FindButton("A2");
  EXPECT_TRUE(good->IsIconLoaded());
  EXPECT_FALSE(good->spinner->ActiveSelf());
  EXPECT_FALSE(bad->IsIconLoaded());
  EXPECT_TRUE(bad->IsIconSettled());
  EXPECT_TRUE(bad->spinner->ActiveSelf());
  EXPECT_FALSE(view->FindButton("A3")->IsIconRequired());
}

// Position 1 is the top of the list and 0 its end, so jumping to 0 has to fill block 39 without
// filling the 38 in between. The bounds on the counts show that views are recycled: at most 5
// blocks are filled after the jump, and filled and pooled views together come to at most 6 for 40
// blocks.
TEST_F(BlocksTest, AFarJumpStillFillsWhatTheViewportShows) {
  std::vector<Block> blocks;
  blocks.reserve(40);
  for (int b = 0; b < 40; ++b) blocks.push_back({"B" + std::to_string(b), 0, Levels("L" + std::to_string(b) + "-", 4)});
  Start(blocks);
  auto& controller = Collection();
  Frames(8);  // past the settling of the restored place
  auto& carousel = Carousel(controller);
  ASSERT_FALSE(carousel.FilledIndices().empty());
  EXPECT_EQ(carousel.FilledIndices().front(), 0);
  carousel.ScrollToPosition(0);
  Frames(2);
  const auto filled = carousel.FilledIndices();
  ASSERT_FALSE(filled.empty());
  EXPECT_EQ(filled.back(), 39);
  EXPECT_LE(filled.size(), 5U);
  carousel.ScrollToPosition(0.5F);
  Frames(2);
  ASSERT_FALSE(carousel.FilledIndices().empty());
  // Halfway down 40 blocks is around index 19; the margin of 3 allows for the height of the
  // viewport and of the blocks.
  EXPECT_NEAR(carousel.FilledIndices().front(), 19, 3);
  EXPECT_LE(CarouselScrollComponent::BlocksPool()->Count() + carousel.FilledIndices().size(), 6U);
}

// Restoring takes more than one frame: after the first the flag is still false. Later the test
// calls RestoreScrollPosition itself, once progress has changed. The last completed level decides
// the place even in a block that is still locked: B3 is the sole completed level while its block
// asks for 4.
TEST_F(BlocksTest, TheFirstListOpensOnTheRowOfTheLastCompletedLevel) {
  remote->values["is_scroll_position_restoring"] = true;
  Start({{"First", 0, Levels("A", 4)}, {"Second", 4, Levels("B", 4)}, {"Third", 8, Levels("C", 6)}});
  auto& controller = Collection();
  Frames(1);
  EXPECT_FALSE(CollectionController::IsScrollPositionRestored());
  Frames(3);
  auto& carousel = Carousel(controller);
  EXPECT_FLOAT_EQ(carousel.GetNormalizedVerticalPosition(), 1);  // nothing complete: the top
  Progress().CompleteLevel("B3");
  carousel.RestoreScrollPosition();
  // Here c is the height of the whole list, h that of the viewport and r that of one row with its
  // gap of 40. The expected position is worked out again from these, so a change to the carousel's
  // formula has to be made here too.
  const float c = carousel.GetFullHeight();
  const float h = carousel.viewport->Size().y;
  const float r = LevelsBlockView::CELL_GRID_HEIGHT() + 40;
  const float third = Director::Content()->GetLevelsProgression().Blocks()[2].GetItemHeight();
  // B3 is j = 2 of 4: (4 + 1) / 2 - 2 / 2 = 1 row from its row to the block's end.
  const float d = c - third - 10;
  EXPECT_NEAR(carousel.GetNormalizedVerticalPosition(), 1 - (h / c + 1) * ((d - r * 1) / c), 1e-4);
  Progress().CompleteLevel("C6");
  carousel.RestoreScrollPosition();
  EXPECT_FLOAT_EQ(carousel.GetNormalizedVerticalPosition(), 0);  // clamped: the formula goes past the end
}

}  // namespace
