// The main menu from a player's side: the collection in both layouts, a level opened and finished or
// left and the way back to the same place, a locked block, the rewarded level in every outcome, two quick
// taps, and twenty trips that leave nothing behind.
#include "MenuJourney.h"
#include "testkit/ShippedLevels.h"

#include "challenge/tab/UIChallengeTab.h"
#include "core/Director.h"
#include "save/InventoryManager.h"
#include "ui/menu/blocks/LevelButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Theme.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using journey::Json;
using journey::MenuJourney;

// The first levels of the shipped progression: the first block needs nothing, the second 15 levels.
const std::vector<std::string> kFirst{"crystal", "red-apple", "tulip", "fox", "mushroom"};

// The block list; the shipped defaults show the categories.
constexpr const char* kBlockList = R"({"collection_version": "V1"})";

std::string Level(const std::string& id) { return "Level " + id; }

class MenuJourneyTest : public MenuJourney {
 protected:
  // The rectangle's top in pixels.
  double Top(const std::string& suffix) {
    const Json found = Find(suffix);
    return found.is_object() ? found["rect"][1].get<double>() : -1;
  }
  bool ShowsPicture(const std::string& id) {
    const Json picture = Find(Level(id) + "/Content/Picture");
    return picture.is_object() && std::ranges::count(picture["components"], Json("UIPuzzleIconRenderer")) == 1;
  }
  bool InLevel(const std::string& id) {
    return StepUntil([&] { return Board()["level"] == id; }, 600);
  }
  // The levels whose number shows on screen in another colour than the style's quiet tone, or the accent
  // for a rewarded level, each with the colour it shows; and the level `shown` when its number is not
  // on screen.
  std::vector<std::string> WronglyColouredNumbers(const std::string& style, const std::string& shown) {
    using Quarnel::Pellion::LevelType;
    const auto& theme = engine::ui::kit::GetTheme(style);
    std::vector<std::string> wrong{Level(shown) + " not shown"};
    for (auto* button : host->App().GetEngine().Scenes().FindObjectsOfType<Quarnel::Pellion::UI::LevelButton>()) {
      const auto* number = button->numberLabel.TryGet();
      if (!button->IsCurrentlyVisible() || number == nullptr || !number->GetNode().ActiveInHierarchy()) continue;
      if (button->GetNode().Name() == Level(shown)) std::erase(wrong, Level(shown) + " not shown");
      const bool rewarded = button->Config() && button->Config()->Type() == LevelType::Rewarded;
      const glm::vec4 color = number->Color();
      if (color != (rewarded ? theme.accent : theme.textMuted)) {
        wrong.push_back(fmt::format("{} ({}, {}, {})", button->GetNode().Name(), color.r, color.g, color.b));
      }
    }
    return wrong;
  }
  // The pop-up cards a player can see now (a card is a panel named "Card"): those that are on and not
  // faded out, each as the name of the pop-up that holds it.
  std::vector<std::string> CardsSeen() {
    std::vector<std::string> seen;
    for (auto* image : host->App().GetEngine().Scenes().FindObjectsOfType<engine::ui::Image>()) {
      const engine::Node& card = image->GetNode();
      if (card.Name() != "Card" || card.Parent() == nullptr) continue;
      float alpha = image->Color().a;
      for (const engine::Node* node = &card; node != nullptr; node = node->Parent()) {
        const auto* group = node->GetComponent<engine::ui::CanvasGroup>();
        if (group == nullptr || !group->IsActiveAndEnabled()) continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups()) break;
      }
      if (alpha > 0.05F) seen.push_back(card.Parent()->Name());
    }
    return seen;
  }
};

TEST_F(MenuJourneyTest, ALevelOpenedFromTheListIsFinishedAndTheListComesBackWhereItWasWithItsPicture) {
  Configure(kBlockList);
  Prepare({{"crystal", "red-apple", "tulip", "fox", "mushroom", "elephant", "parrot", "european-castle"}});
  OpenMenu("720x1280");
  ASSERT_TRUE(ScrollTo(Level("red-apple")));
  EXPECT_TRUE(StepUntil([&] { return ShowsPicture("red-apple"); }, 30));
  ASSERT_TRUE(ScrollTo(Level("crescent-moon")));
  const double before = Top(Level("crescent-moon"));
  Tap(Level("crescent-moon"));
  ASSERT_TRUE(InLevel("crescent-moon"));
  ASSERT_TRUE(FinishLevel()) << Board().dump();
  // The level-complete screen's way back.
  ASSERT_TRUE(StepUntil([&] { return Pressable("/Close"); }, 900)) << "no complete screen";
  Tap("/Close");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && Shows(Level("crescent-moon")); }, 600));
  Step(20);
  // Back at the place it was left.
  EXPECT_NEAR(Top(Level("crescent-moon")), before, 3);
  EXPECT_TRUE(StepUntil([&] { return ShowsPicture("crescent-moon"); }, 60));
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

// Both announcements due: the daily puzzles' comes first, its copy of the bar's button opens the tab, and
// the scenes' waits for the next menu. An announcement goes with its menu when a level is entered.
TEST_F(MenuJourneyTest, TheMenuAnnouncesOneTabAtATimeAndTakesItsAnnouncementAwayWithIt) {
  Configure(kBlockList);
  Prepare({.completed = {"crystal", "red-apple", "tulip", "fox", "mushroom", "elephant", "parrot", "european-castle"},
           .announcementsFollowed = false});
  OpenMenu();
  const std::string challenge = "Challenge_Unlocked/Cover/Root/DailyChallenge";
  ASSERT_TRUE(StepUntil([&] { return Pressable(challenge); }, 120));
  EXPECT_FALSE(Shows("Scene_Unlocked"));
  EXPECT_FALSE(Pressable("BottomBar/Buttons/Collection"));  // the scrim holds the menu
  Tap(challenge, 3);
  // The menu answers at once, while the announcement fades.
  EXPECT_TRUE(Pressable("BottomBar/Buttons/Collection"));
  Step(60);
  EXPECT_FALSE(Shows("Challenge_Unlocked"));
  EXPECT_TRUE(Shows("Tabs/DailyChallenge/ChallengeV2"));
  Tap("BottomBar/Buttons/Collection", 30);
  EXPECT_TRUE(ScrollTo(Level("red-apple")));

  OpenMenu();
  ASSERT_TRUE(StepUntil([&] { return Pressable("Scene_Unlocked/Root/Scenes"); }, 120));
  EXPECT_FALSE(Shows("Challenge_Unlocked"));
  host->Enter("tulip");
  ASSERT_TRUE(InLevel("tulip"));
  Step(30);
  EXPECT_FALSE(Shows("Scene_Unlocked"));
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

// The daily puzzles' announcement in every shipped language, on the narrowest phone and on a tablet: its
// words fit their boxes and its card lies whole on the screen. GLINTORA_MENU_SHOT_DIR keeps a frame of each.
TEST_F(MenuJourneyTest, TheDailyAnnouncementFitsInEveryLanguage) {
  const char* shots = std::getenv("GLINTORA_MENU_SHOT_DIR");
  for (const std::string language : {"en", "de", "es", "fr", "pt", "ru"}) {
    for (const std::string size : {"540x1080", "768x1024"}) {
      SCOPED_TRACE(fmt::format("{} {}", language, size));
      Quit();
      for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(entry);
      lang = language;
      Configure(kBlockList);
      Prepare({.completed = kFirst, .announcementsFollowed = false});
      OpenMenu(size);
      ASSERT_TRUE(StepUntil([&] { return Pressable("Challenge_Unlocked/Cover/Root/DailyChallenge"); }, 120));
      Step(30);
      const Json card = Find("Challenge_Unlocked/Cover/Card");
      ASSERT_TRUE(card.is_object());
      const auto& r = card["rect"];
      EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[0].get<double>() + r[2].get<double>() <= width &&
                  r[1].get<double>() + r[3].get<double>() <= height)
          << card.dump();
      int words = 0;
      for (auto* label : host->App().GetEngine().Scenes().FindObjectsOfType<engine::ui::Label>()) {
        bool inCard = false;
        for (const engine::Node* node = &label->GetNode(); node != nullptr; node = node->Parent())
          inCard = inCard || node->Name() == "Card";
        const bool announced =
            label->GetNode().GetComponentInParent<Quarnel::Pellion::Challenge::UI::UIChallengeUnlockedScreen>() !=
            nullptr;
        if (!inCard || !announced || label->Text().empty()) continue;
        ++words;
        EXPECT_TRUE(label->GetLayout().fits) << label->GetNode().Name() << ": " << label->Text();
      }
      EXPECT_GE(words, 2);
      if (shots != nullptr) {
        host->Shot(
            (std::filesystem::path(shots) / fmt::format("daily-announcement-{}-{}.png", language, size)).string());
      }
    }
  }
}

TEST_F(MenuJourneyTest, ALockedBlockSaysHowManyLevelsAreLeftAndOpensNothing) {
  Configure(kBlockList);
  Prepare({kFirst});
  OpenMenu("720x1280");
  ASSERT_TRUE(ScrollTo(Level("gem-stone")));
  Tap(Level("gem-stone"), 30);
  EXPECT_TRUE(Shows("Complete_To_Unlock/PopUp/Card/Text"));
  EXPECT_THAT(Find("Complete_To_Unlock/PopUp/Card/Text")["text"].get<std::string>(), testing::HasSubstr("10"));
  Step(120);
  EXPECT_TRUE(Board()["level"].is_null());
}

// A player with too few levels for the daily puzzles and the scenes goes through the bar: the daily tab's
// locked card steps back while another pop-up is in front of it, and comes back once that one is closed.
TEST_F(MenuJourneyTest, OnePopUpCardShowsAtATimeOverTheLockedDailyPuzzles) {
  Prepare({.completed = {"crystal"}, .announcementsFollowed = false});
  OpenMenu();
  Tap("BottomBar/Buttons/DailyChallenge", 30);
  ASSERT_TRUE(Shows("DailyChallenge/ChallengeV2/LockedChallengePopUp/Card"));
  EXPECT_THAT(CardsSeen(), testing::ElementsAre("LockedChallengePopUp"));
  for (const std::string opener : {"BottomBar/Buttons/Scenes", "Header/Settings"}) {
    SCOPED_TRACE(opener);
    ASSERT_TRUE(Pressable(opener));
    Tap(opener, 1);
    // From the first frame of the new pop-up, and all the way through its show clip.
    for (int frame = 0; frame < 30; ++frame) {
      const auto seen = CardsSeen();
      ASSERT_LE(seen.size(), 1U) << frame << ": " << testing::PrintToString(seen);
      Step(1);
    }
    EXPECT_THAT(CardsSeen(), testing::ElementsAre(testing::Ne("LockedChallengePopUp")));
    // Nothing below the pop-up answers: the bar's other buttons open nothing more.
    EXPECT_FALSE(Pressable("BottomBar/Buttons/Collection"));
    ASSERT_TRUE(StepUntil([&] { return Pressable("/Card/Close"); }, 60));
    Tap("/Card/Close", 1);
    for (int frame = 0; frame < 40; ++frame) {
      const auto seen = CardsSeen();
      ASSERT_LE(seen.size(), 1U) << frame << ": " << testing::PrintToString(seen);
      Step(1);
    }
    EXPECT_THAT(CardsSeen(), testing::ElementsAre("LockedChallengePopUp"));
  }
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

// The collection's cards and the bar span a phone less its margins, and on a tablet keep a 9:16 phone's
// width, centred, rather than being drawn out across the screen.
TEST_F(MenuJourneyTest, TheMenusColumnKeepsAPhonesWidthOnATablet) {
  Prepare({kFirst});
  for (const std::string size : {"540x1080", "720x1280", "768x1024", "1080x1440"}) {
    SCOPED_TRACE(size);
    OpenMenu(size);
    const double unit = height / 2160.0;  // pixels per canvas unit
    const double column = std::min(width / unit, 1215.0);
    for (const auto& [suffix, margins] : {std::pair{"Categories/Category Food", 96.0}, {"BottomBar/Plate", 48.0}}) {
      const Json found = Find(suffix);
      ASSERT_TRUE(found.is_object()) << suffix;
      const auto& r = found["rect"];
      const double left = r[0].get<double>();
      const double right = width - left - r[2].get<double>();
      EXPECT_NEAR(r[2].get<double>() / unit, column - margins, 3) << suffix;
      EXPECT_NEAR(left, right, 2) << suffix;
    }
  }
}

TEST_F(MenuJourneyTest, TwoQuickTapsStartOneLevel) {
  Configure(kBlockList);
  Prepare({kFirst});
  OpenMenu();
  ASSERT_TRUE(ScrollTo(Level("red-apple")));
  const Json first = Find(Level("red-apple"));
  const Json second = Find(Level("tulip"));
  ASSERT_TRUE(first.is_object() && second.is_object());
  const auto centre = [](const Json& o) {
    const auto& r = o["rect"];
    return std::pair{r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
  };
  const auto [ax, ay] = centre(first);
  const auto [bx, by] = centre(second);
  TapAt(ax, ay, 1);
  TapAt(bx, by, 1);
  ASSERT_TRUE(InLevel("red-apple")) << Board().dump();
  Step(120);
  EXPECT_EQ(Board()["level"], "red-apple");
  EXPECT_EQ(std::ranges::count(Calls("track"), "tap_game"), 1);
}

struct RewardedCase {
  bool popUp;
  bool online;
  std::string rewarded;  // the video's outcome
  std::string shows;     // the screen that answers, or empty
  bool opens;
};

class RewardedJourney : public MenuJourneyTest, public testing::WithParamInterface<RewardedCase> {};

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedJourney,
                         testing::Values(RewardedCase{false, false, "earned", "No_Internet", false},
                                         RewardedCase{false, true, "none", "Advertising_Info", false},
                                         RewardedCase{false, true, "skipped", "", false},
                                         RewardedCase{false, true, "earned", "", true},
                                         RewardedCase{true, false, "earned", "No_Internet", false},
                                         RewardedCase{true, true, "none", "Advertising_Info", false},
                                         RewardedCase{true, true, "skipped", "", false},
                                         RewardedCase{true, true, "earned", "", true}));

TEST_P(RewardedJourney, ARewardedLevelOpensOnlyAfterAWatchedVideo) {
  const RewardedCase c = GetParam();
  Configure(fmt::format(R"({{"collection_version": "V1", "is_rewarded_level_popup_available": {}}})", c.popUp ? 1 : 0));
  Prepare({kFirst});
  OpenMenu();
  ASSERT_TRUE(ScrollTo(Level("penguin")));
  EXPECT_TRUE(Shows(Level("penguin") + (c.popUp ? "/Content/NewVideo" : "/Content/Video")));
  host->Set({{"online", c.online}, {"rewarded", c.rewarded}});
  Tap(Level("penguin"), 20);
  if (c.popUp) {
    ASSERT_TRUE(StepUntil([&] { return Pressable("Rewarded_Level/PopUp/Card/Watch"); }, 120));
    Tap("Rewarded_Level/PopUp/Card/Watch", 20);
  }
  if (!c.shows.empty()) {
    EXPECT_TRUE(
        StepUntil([&] { return Shows(c.shows + "/PopUp/Card/Text") || Shows(c.shows + "/PopUp/Card/Title"); }, 120));
  }
  if (c.opens) {
    EXPECT_TRUE(InLevel("penguin"));
  } else {
    Step(240);
    EXPECT_TRUE(Board()["level"].is_null());
  }
}

TEST_F(MenuJourneyTest, ARewardedLevelInProgressOpensWithoutAVideo) {
  Configure(kBlockList);
  Prepare({kFirst, {"penguin"}});
  OpenMenu();
  ASSERT_TRUE(ScrollTo(Level("penguin")));
  EXPECT_TRUE(Shows(Level("penguin") + "/Content/Continue"));
  host->Set({{"rewarded", "none"}});
  Tap(Level("penguin"));
  EXPECT_TRUE(InLevel("penguin"));
}

TEST_F(MenuJourneyTest, TheCategoriesReopenTheCategoryOfTheLastLevelWhereThePlayerLeftIt) {
  Configure(R"({"collection_version": "V3"})");
  Prepare({kFirst});
  OpenMenu();
  EXPECT_TRUE(Shows("Menu/Scroll/Content/RandomLevel"));
  ASSERT_TRUE(ScrollTo("Category Animals"));
  Tap("Category Animals", 20);
  ASSERT_TRUE(Shows("Category/Body/Scroll/Content/Levels/" + Level("elephant")));
  // Far enough down the grid that the list has to move; the level after it offers no announcement.
  ASSERT_TRUE(ScrollTo(Level("dog")));
  const double before = Top(Level("dog"));
  Tap(Level("dog"));
  ASSERT_TRUE(InLevel("dog"));
  ReturnToMenu();
  ASSERT_TRUE(StepUntil([&] { return Shows(Level("dog")); }, 120));
  Step(10);
  EXPECT_NEAR(Top(Level("dog")), before, 3);
  // Leaving the category returns to the list.
  ASSERT_TRUE(StepUntil([&] { return Pressable("Category/Top/Return"); }, 120));
  Tap("Category/Top/Return", 10);
  EXPECT_TRUE(Shows("Menu/Scroll/Content/RandomLevel"));
}

TEST_F(MenuJourneyTest, TheRandomLevelStartsAnUnfinishedPicture) {
  Configure(R"({"collection_version": "V3"})");
  Prepare({kFirst});
  OpenMenu();
  Tap("Menu/Scroll/Content/RandomLevel");
  ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 600));
  const std::string id = Board()["level"].get<std::string>();
  EXPECT_EQ(std::ranges::count(kFirst, id), 0) << id;
}

// The style changes while the list is open: the numbers on screen, those of the buttons that scroll in
// (taken again from the pool) and those of the list rebuilt after a level take the new style's quiet
// tone, and a rewarded level's keeps the accent.
TEST_F(MenuJourneyTest, ALevelsNumberFollowsTheStyleAndARewardedOneKeepsTheAccent) {
  Configure(kBlockList);
  // The second block is open, so that its levels are ordinary unfinished ones.
  Prepare(
      {{"crystal", "red-apple", "tulip", "fox", "mushroom", "elephant", "parrot", "european-castle", "crescent-moon",
        "dolphin", "rabbit", "rocket", "ringed-planet", "table-tennis-paddle-and-ball", "strawberry"}});
  OpenMenu();
  std::string style = "default";
  const auto at = [&](const std::string& id) {
    SCOPED_TRACE(style + " at " + id);
    ASSERT_TRUE(ScrollTo(Level(id)));
    EXPECT_THAT(WronglyColouredNumbers(style, id), testing::IsEmpty());
  };
  // With the rewarded level on screen.
  const auto restyle = [&](const std::string& next) {
    style = next;
    Quarnel::Pellion::Director::Inventory()->General().SetStyle(style);
    Step(2);
    EXPECT_THAT(WronglyColouredNumbers(style, "penguin"), testing::IsEmpty()) << "as the style changes to " << style;
  };
  at("penguin");
  restyle("dark");
  for (const char* id : {"graduation-cap", "rat", "penguin", "swan"}) at(id);
  Tap(Level("swan"));
  ASSERT_TRUE(InLevel("swan"));
  ReturnToMenu();
  for (const char* id : {"swan", "penguin"}) at(id);
  restyle("default");
  for (const char* id : {"graduation-cap", "swan"}) at(id);
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

// A save far into the list whose collection tutorial went unrecorded (lost, or carried over from an older
// game), in each layout, and the level that the tutorial's copy opens there.
struct LostTutorialCase {
  const char* name;
  const char* config;
  std::size_t opens;  // index in the progression
};

class LostTutorialJourney : public MenuJourneyTest, public testing::WithParamInterface<LostTutorialCase> {};

INSTANTIATE_TEST_SUITE_P(
    Layouts, LostTutorialJourney,
    testing::Values(
        // The list opens on the row of the last level finished, or at its top.
        LostTutorialCase{"Blocks", R"({"collection_version": "V1"})", 290},
        LostTutorialCase{"BlocksFromTheTop", R"({"collection_version": "V1", "is_scroll_position_restoring": 0})", 290},
        LostTutorialCase{"Categories", R"({"collection_version": "V3"})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu points at the level to play next where it really stands, in view, and opens it from the
// copy; once that level is finished the menu points at nothing more and the list moves under a finger.
TEST_P(LostTutorialJourney, AFarPlayerWithoutTheCollectionTutorialIsShownTheNextLevelAndGoesOn) {
  const LostTutorialCase c = GetParam();
  const auto ids = testkit::ProgressionLevelIds();
  ASSERT_GT(ids.size(), 300U);
  Configure(c.config);
  Prepare({.completed = {ids.begin(), ids.begin() + 290}, .collectionTutorialDone = false});
  OpenMenu();
  const bool blocks = std::string(c.config).find("V1") != std::string::npos;
  const std::string copy = "CollectionTutorial/" + (blocks ? Level(ids[c.opens]) : std::string("RandomLevelButton"));
  ASSERT_TRUE(StepUntil([&] { return Pressable(copy); }, 300)) << "the tutorial has nothing to tap";
  Step(30);
  // The copy stands whole on the screen; in the list, over the real button, which shows whole too.
  const Json r = Find(copy)["rect"];
  EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[0].get<double>() + r[2].get<double>() <= width &&
              r[1].get<double>() + r[3].get<double>() <= height)
      << r;
  if (blocks) {
    ASSERT_TRUE(ScrollTo(Level(ids[c.opens])));
    EXPECT_EQ(r, Find("Levels/" + Level(ids[c.opens]))["rect"]);
  }
  Tap(copy);
  ASSERT_TRUE(InLevel(ids[c.opens]));
  ASSERT_TRUE(FinishLevel()) << Board().dump();
  ASSERT_TRUE(StepUntil([&] { return Pressable("/Close"); }, 900)) << "no complete screen";
  Tap("/Close");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && Shows("BottomBar/Buttons/Collection"); }, 600));
  Step(30);
  EXPECT_FALSE(Shows(copy));
  if (blocks) {
    EXPECT_TRUE(ScrollTo(Level(ids[280])));
    EXPECT_TRUE(ScrollTo(Level(ids[300])));
  } else {
    ASSERT_TRUE(ScrollTo("Category Animals"));
    Tap("Category Animals", 20);
    EXPECT_TRUE(Shows("Category/Body/Scroll/Content/Levels/" + Level("elephant")));
  }
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

TEST_F(MenuJourneyTest, TwentyTripsToALevelAndBackLeaveNoMoreObjectsOrTasksThanTheSecond) {
  Configure(kBlockList);
  Prepare({kFirst});
  OpenMenu();
  Json second;
  for (int trip = 1; trip <= 20; ++trip) {
    SCOPED_TRACE(trip);
    const std::string id = trip % 2 == 0 ? "tulip" : "fox";
    ASSERT_TRUE(ScrollTo(Level(id)));
    Tap(Level(id));
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 600));
    ReturnToMenu();
    Step(30);
    if (trip == 2) second = host->Stats();
  }
  const Json last = host->Stats();
  EXPECT_LE(last["objects"].get<int>(), second["objects"].get<int>()) << last.dump() << second.dump();
  EXPECT_LE(last["tasks"].get<int>(), second["tasks"].get<int>()) << last.dump() << second.dump();
}

// Shots of both layouts in both styles and three shapes, also in German and Russian, with the open
// category of the second layout, when GLINTORA_MENU_SHOT_DIR names a folder for them.
TEST_F(MenuJourneyTest, Screenshots) {
  const char* dir = std::getenv("GLINTORA_MENU_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "GLINTORA_MENU_SHOT_DIR is not set";
  Prepare({{"crystal", "red-apple", "tulip", "fox", "mushroom", "elephant", "parrot", "european-castle"},
           {"crescent-moon"}});
  for (const std::string version : {"V1", "V3"}) {
    for (const std::string style : {"default", "dark"}) {
      for (const std::string size : {"540x1080", "720x1280", "768x1024"}) {
        for (const std::string language : {"en", "de", "ru"}) {
          if (language != "en" && style != "default") continue;  // the words fit or not whatever the colours
          lang = language;
          Configure(fmt::format(R"({{"collection_version": "{}", "style": "{}"}})", version, style));
          OpenMenu(size);
          Step(30);
          const std::string name = fmt::format("menu-{}-{}-{}-{}", version, style, size, language);
          host->Shot((std::filesystem::path(dir) / (name + ".png")).string());
          if (version == "V3") {
            Tap("Category Food", 30);
            host->Shot((std::filesystem::path(dir) / (name + "-category.png")).string());
          }
        }
      }
    }
  }
}

}  // namespace
