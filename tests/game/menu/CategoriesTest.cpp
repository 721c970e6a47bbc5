/*
 * Checks the category version of the main menu: how levels are sorted into buckets, what a
 * category button shows, how the grid of an open category is laid out and scrolled, and what the
 * random level button picks and says. Start selects collection version V3 and hands the blocks to
 * the base fixture; Menu() then builds the menu from its template. The tests reach the buckets
 * through categoryView and the opened grid through Collection(). Progress, tutorial state and
 * entry point are mostly set before Menu(), because the menu reads them while it is being built.
 */
#include "ui/menu/categories/CategoryButton.h"
#include "ui/menu/categories/CategoryCollection.h"
#include "ui/menu/categories/CategoryView.h"
#include "ui/menu/categories/MainMenuController.h"
#include "ui/menu/categories/RandomLevelButton.h"

#include "game/menu/MenuFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace menutest;
using namespace Quarnel::Pellion::UI;

class CategoriesTest : public MenuTest {
 protected:
  // Hides the base Start, so a test that also needs a screen size has to call MenuTest::Start by
  // its full name and set the version itself. The version is set first, so that whatever the base
  // Start reads already sees V3.
  void Start(const std::vector<Block>& blocks) {
    remote->values["collection_version"] = "V3";
    MenuTest::Start(blocks);
  }
  MainMenuController& Menu() {
    auto* node = engine::Templates::Instantiate("UI/Collections/CollectionV3", &Canvas());
    engine::ui::RectTransform::Of(*node).Stretch();
    return *node->GetComponent<MainMenuController>();
  }
  // Turns each bucket into one string, its category name followed by its level ids, such as "Food
  // f1 f2", so that one comparison covers order and content. The name is looked up by the enum's
  // value, so kLevelCategoryNames has to keep the order of the enum.
  static std::vector<std::string> Names(const CategoryView& view) {
    std::vector<std::string> names;
    for (const auto* bucket : view.Buckets()) {
      names.push_back(Quarnel::Pellion::kLevelCategoryNames[static_cast<std::size_t>(bucket->category)]);
      for (const auto& id : bucket->ids) names.back() += " " + id;
    }
    return names;
  }
};

// Numbering runs across blocks: f1 is in the first and f2 in the second, and f2 gets number 2. f2
// also counts as completed although its block asks for 3 levels and one is done. A level of
// category None gets no bucket and keeps number 0.
TEST_F(CategoriesTest, LevelsGoInTheBucketOfTheirFirstCategoryNumberedWithinIt) {
  Start({{"First", 0, {{"f1", "Default", "Food"}, {"n1", "Default", "None"}, {"a1", "Default", "Animals"}}},
         {"Second", 3, {{"f2", "Default", "Food"}, {"a2", "Rewarded", "Animals"}}}});
  Progress().CompleteLevel("f2");
  auto& menu = Menu();
  const CategoryView& view = *menu.categoryView;
  EXPECT_EQ(Names(view), (std::vector<std::string>{"Food f1 f2", "Animals a1 a2"}));
  EXPECT_EQ(view.Buckets()[0]->countOfCompletedLevels, 1);
  EXPECT_EQ(view.Buttons().size(), 2U);
  const auto content = Director::Content();
  EXPECT_EQ(content->GetLevelConfig("f2")->LevelNumberInCategory(), 2);
  EXPECT_EQ(content->GetLevelConfig("a1")->LevelNumberInCategory(), 1);
  EXPECT_EQ(content->GetLevelConfig("n1")->LevelNumberInCategory(), 0);
}

// The buckets in the loop are built by hand and their completed count is set directly, so the
// stored progress plays no part. The cases run 0, 4, 1 on one button: after the complete case the
// words and the bar's colour have to go back to the unfinished ones. One of four gives "1/4
// levels" and a fill of 0.25.
TEST_F(CategoriesTest, ACategoryButtonTellsItsProgressInWordsAndBar) {
  Start({{"First", 0, Levels("f", 4, "Food")}});
  auto& menu = Menu();
  Frames(3);
  CategoryButton& button = *menu.categoryView->Buttons().front();
  EXPECT_EQ(button.title->Text(), "Food");
  EXPECT_TRUE(button.iconRenderer->GetNode().ActiveSelf());  // the first level's picture
  EXPECT_FALSE(button.spinner->ActiveSelf());
  struct Case {
    int done;
    std::string text;
    bool complete;
  };
  for (const Case& c :
       {Case{0, "4 levels", false}, Case{4, "4 levels completed", true}, Case{1, "1/4 levels", false}}) {
    SCOPED_TRACE(c.done);
    // The id passed here does not add to the total: f1 is added again in the loop and the text
    // still says 4 levels.
    LevelCategory bucket(LevelConfig::LevelCategory::Food, "f1");
    for (int i = 1; i <= 4; ++i) bucket.AddIdLevel("f" + std::to_string(i));
    bucket.countOfCompletedLevels = c.done;
    // The words and the bar are checked right after the call, so Initialize has to set them before
    // its first wait. The rest of the task is detached and gets its frames at the end of the test.
    button.Initialize(bucket).Detach();
    EXPECT_EQ(button.progression->Text(), c.text);
    EXPECT_FLOAT_EQ(button.progress->FillAmount(), static_cast<float>(c.done) / 4);
    EXPECT_EQ(button.progress->Filler()->Color(), c.complete ? button.completeSlider : button.regularSlider);
  }
  Frames(2);
}

TEST_F(CategoriesTest, TheGridHasColumnsOfTheTargetWidthAndAtLeastOne) {
  const engine::ui::Padding padding{20, 20, 0, 0};
  // The target width is not a minimum. Two cells of 495 take 990, and padding and spacing push
  // them past 1000, yet two columns are expected and the cells come out narrower. A width of 300
  // does not hold even one cell, and the answer is still 1, since a grid needs a column.
  EXPECT_EQ(CategoryCollection::Columns(1000, padding, 30, {495, 460}), 2);
  EXPECT_EQ(CategoryCollection::Columns(300, padding, 30, {495, 460}), 1);
  Start({{"First", 0, Levels("f", 5, "Food")}});
  auto& menu = Menu();
  Frames(2);
  CategoryCollection& collection = *menu.Collection();
  collection.Open(*menu.categoryView->Buckets().front());
  EXPECT_EQ(collection.ButtonCount(), 5U);
  // Index 4 is the fifth button: indices start at 0, the numbers shown at 1.
  EXPECT_EQ(collection.ButtonAt(4)->Number(), 5);
  EXPECT_TRUE(collection.ButtonAt(4)->IsUnlocked());
  // The height follows the width in the proportion of the target size; a cell 450 wide would be
  // 450 * 460 / 495 = 418.18 high.
  EXPECT_NEAR(collection.grid->Settings().cellSize.y, collection.grid->Settings().cellSize.x * 460 / 495, 0.01);
}

// A screen's size in pixels and the columns its grid gets. The canvas is matched by height, so a wider
// shape gives a wider screen; the open category keeps the menu's column (a 9:16 phone's width), so that
// on a tablet it lines up with the title row and the bar, with the phone's two columns.
struct GridShape {
  glm::ivec2 screen;
  int columns;
  // Opened as the way back from a level does, while the menu is being built and has no size yet.
  bool reopened = false;
};

class CategoryGridShapes : public CategoriesTest, public testing::WithParamInterface<GridShape> {};

INSTANTIATE_TEST_SUITE_P(Screens, CategoryGridShapes,
                         testing::Values(GridShape{{540, 1080}, 2}, GridShape{{720, 1280}, 2},
                                         GridShape{{768, 1024}, 2}, GridShape{{1000, 1480}, 2},
                                         GridShape{{1000, 1500}, 2}, GridShape{{540, 1080}, 2, true},
                                         GridShape{{768, 1024}, 2, true}));

// Measures everything in world bounds, so that the header, the cells and the canvas can be
// compared although they have different parents. Seven levels leave one cell alone in the last
// row, which is why the right edge is taken as the maximum over the cells and not from the last
// one.
TEST_P(CategoryGridShapes, EveryCellIsInsideTheListsMargins) {
  const GridShape shape = GetParam();
  remote->values["collection_version"] = "V3";
  MenuTest::Start({{"First", 0, Levels("f", 7, "Food")}}, shape.screen);
  // Both values have to be stored before Menu(): the entry point sends the menu back to a
  // category, and the last started level, f3, tells it which one. Open is then not called, and the
  // check that the collection is active proves that the menu opened it by itself.
  if (shape.reopened) {
    Progress().SetLastStartedCollectionLevelId("f3");
    Director::Inventory()->General().SetLastGameplayEntryPoint(GameplayEntryPoint::Category);
  }
  auto& menu = Menu();
  CategoryCollection& collection = *menu.Collection();
  Frames(2);
  if (!shape.reopened) collection.Open(*menu.categoryView->Buckets().front());
  Frames(2);
  ASSERT_TRUE(collection.GetNode().ActiveInHierarchy());
  EXPECT_EQ(collection.grid->Settings().constraintCount, shape.columns);
  using Quarnel::Foundation::Utils::RectTransformExtensions;
  const auto [viewLow, viewHigh] = RectTransformExtensions::GetWorldBounds(*collection.scroll->Viewport());
  // The header card sets the margins that the cells keep on both sides.
  const auto [headerLow, headerHigh] =
      RectTransformExtensions::GetWorldBounds(engine::ui::RectTransform::Of(collection.categoryButton->GetNode()));
  EXPECT_GT(headerLow.x, viewLow.x);
  EXPECT_LT(headerHigh.x, viewHigh.x);
  // The header keeps to the menu's column, centred on the screen, as the title row and the bar do.
  const auto [screenLow, screenHigh] = RectTransformExtensions::GetWorldBounds(engine::ui::RectTransform::Of(Canvas()));
  // The column is the screen's width, but no more than 1215, which is a 9:16 shape at a height of
  // 2160. At that height a 1:2 screen is 1080 wide and its header 1080 - 96 = 984; a 3:4 screen is
  // 1620 wide, so the limit holds and the header is 1119.
  const float column = std::min(screenHigh.x - screenLow.x, 1215.0F);
  EXPECT_NEAR(headerHigh.x - headerLow.x, column - 96, 1.0F);
  EXPECT_NEAR(headerLow.x - screenLow.x, screenHigh.x - headerHigh.x, 1.0F);
  // Starts below every possible edge, so the first cell replaces it. With no cells it stays there
  // and the last check fails, so an empty grid cannot pass.
  float right = -INFINITY;
  for (std::size_t i = 0; i < collection.ButtonCount(); ++i) {
    SCOPED_TRACE(i);
    const auto [low, high] = RectTransformExtensions::GetWorldBounds(*collection.ButtonAt(i)->RectTransform());
    EXPECT_GE(low.x, headerLow.x - 0.5F);
    EXPECT_LE(high.x, headerHigh.x + 0.5F);
    right = std::max(right, high.x);
  }
  // Full rows reach the right margin: the cells fill the width, they are not merely small.
  EXPECT_NEAR(right, headerHigh.x, 0.5F);
}

// The place is read through the class and not through one collection, so it does not depend on
// which menu is on screen. Forty levels make the grid long enough to scroll. Going back with the
// return button resets the place to 1, the top, hides the grid and shows the menu's root again.
TEST_F(CategoriesTest, TheGridRemembersItsPlaceUntilThePlayerLeavesIt) {
  Start({{"First", 0, Levels("f", 40, "Food")}});
  auto& menu = Menu();
  Frames(2);
  CategoryCollection& collection = *menu.Collection();
  collection.Open(*menu.categoryView->Buckets().front());
  Frames(5);  // past the settling of the remembered place
  collection.scroll->SetVerticalNormalizedPosition(0.25F);
  EXPECT_NEAR(CategoryCollection::ScrollPosition(), 0.25F, 1e-4);
  collection.returnButton->OnClick.Emit();
  EXPECT_FLOAT_EQ(CategoryCollection::ScrollPosition(), 1);
  EXPECT_FALSE(collection.GetNode().ActiveSelf());
  EXPECT_TRUE(menu.menuRoot->ActiveSelf());
}

// The order of the steps matters, since completed levels and the tutorial are not reset. First the
// tutorial decides, then the unfinished ordinary levels, and once those are used up a finished one
// may come again. The rewarded level d stays out throughout.
TEST_F(CategoriesTest, TheRandomLevelIsTheNextOnboardingLevelThenAnUnfinishedOne) {
  remote->values["onboarding_progression"] = {"a", "b", "c"};
  Start({{"First", 0, {{"a"}, {"b"}, {"c"}, {"d", "Rewarded"}, {"e"}}}});
  auto& tutorial = Director::Inventory()->Tutorial();
  // The tutorial's choice first: the second level, even when it is complete.
  Progress().CompleteLevel("b");
  EXPECT_EQ(RandomLevelButton::ChooseLevel()->ID(), "b");
  tutorial.Complete(TutorialType::Collection);
  Progress().CompleteLevel("a");
  Progress().SetLevelInProgress("c");
  // No onboarding level is left unplayed: an ordinary level that is not complete (in progress counts).
  for (int i = 0; i < 10; ++i) EXPECT_THAT(RandomLevelButton::ChooseLevel()->ID(), testing::AnyOf("c", "e"));
  Progress().CompleteLevel("e");
  Progress().CompleteLevel("c");
  for (int i = 0; i < 10; ++i) EXPECT_NE(RandomLevelButton::ChooseLevel()->ID(), "d");  // only ordinary levels
}

// The random button's words say what a tap opens: a picture not finished yet, or one to play again.
struct RandomWords {
  const char* what;
  std::vector<std::string> complete;
  bool tutorialDone;
  bool replay;
};

class RandomWordsTest : public CategoriesTest, public testing::WithParamInterface<RandomWords> {};

TEST_P(RandomWordsTest, TheRandomButtonsWordsSayWhatItOpens) {
  const RandomWords& c = GetParam();
  Start({{"First", 0, {{"a"}, {"b"}}}});
  for (const auto& id : c.complete) Progress().CompleteLevel(id);
  if (c.tutorialDone) Director::Inventory()->Tutorial().Complete(TutorialType::Collection);
  // No frame runs between this and the check of the text, so the words have to be chosen while the
  // menu is built, from the progress stored above.
  auto& menu = Menu();
  auto* random = menu.GetNode().GetComponentInChildren<RandomLevelButton>();
  ASSERT_NE(random, nullptr);
  ASSERT_TRUE(random->textPicker);
  EXPECT_EQ(random->textPicker->text->Text(),
            c.replay ? "Play a finished picture again" : "A picture you have not finished yet");
}

INSTANTIATE_TEST_SUITE_P(Choices, RandomWordsTest,
                         testing::Values(RandomWords{"an unfinished picture", {"a"}, true, false},
                                         RandomWords{"every picture finished", {"a", "b"}, true, true},
                                         RandomWords{"the tutorial level unfinished", {"a"}, false, false},
                                         RandomWords{"the tutorial level finished", {"b"}, false, true}),
                         [](const testing::TestParamInfo<RandomWords>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // needs them to be unique, so a new description must be plain words
                           // that differ from the others.
                           std::string name = info.param.what;
                           std::ranges::replace(name, ' ', '_');
                           return name;
                         });

// Completing the tutorial takes its own choice out of play, and the one level there is rewarded,
// which the random choice leaves out. The button then holds no level and cannot be pressed.
TEST_F(CategoriesTest, WithNothingToOpenTheRandomButtonIsDisabled) {
  Start({{"First", 0, {{"a", "Rewarded"}}}});
  Director::Inventory()->Tutorial().Complete(TutorialType::Collection);
  auto& menu = Menu();
  auto* random = menu.GetNode().GetComponentInChildren<RandomLevelButton>();
  ASSERT_NE(random, nullptr);
  EXPECT_FALSE(random->Config().has_value());
  EXPECT_FALSE(random->Button()->Interactable());
}

}  // namespace
