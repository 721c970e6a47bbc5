// A finished level's win screen, reached and left by touches alone: Next into the next level of the
// collection, Close back to the collection, and the very first win screen's Next back to the menu.
#include "GameJourney.h"
#include "engine/io/Gzip.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;

class LevelCompleteJourney : public GameJourney {
 protected:
  // A player past the first level: the win screens from here on are the next-puzzle variant.
  void PastTheFirstLevel() {
    const auto saves = data.Path() / "Saves";
    std::filesystem::create_directories(saves);
    Write(
        saves / "progressData",
        R"({"_levelsInProgress":[],"_completedLevels":["crystal"],"_totalLevelsCompleteCount":1,"_indexPlayedLevel":1})");
    Write(saves / "tutorialData",
          R"({"_showCounts":{"Onboarding":1},"_completeCounts":{"Onboarding":1,"Collection":1}})");
    Write(saves / "generalData", R"({"_isFirstLaunch":false})");
  }
  static void Write(const std::filesystem::path& file, const std::string& json) {
    std::ofstream(file, std::ios::binary) << engine::GzipCompress(json);
  }

  // Draws missing lines between stars that are open now until no triangle is left.
  bool FinishWithOpenStars() {
    for (int lines = 0, idle = 0; lines < 2000 && idle < 300;) {
      const Json board = Board();
      if (board["level"].is_null()) return false;
      if (board["trianglesLeft"] == 0) return true;
      std::set<int> open;
      for (const auto& vertex : board["vertices"]) open.insert(vertex["index"].get<int>());
      std::vector<Json> ready;
      for (const auto& missing : board["missing"]) {
        if (open.contains(missing[0].get<int>()) && open.contains(missing[1].get<int>())) ready.push_back(missing);
      }
      if (board["blocked"].get<bool>() || ready.empty()) {
        Step(10);
        ++idle;
        continue;
      }
      idle = 0;
      // Taking the open lines in turn keeps one line that does not take from holding up the rest.
      const Json& line = ready[static_cast<std::size_t>(lines) % ready.size()];
      Draw(board, line[0].get<int>(), line[1].get<int>());
      Step(20);  // a press right after a lift on the same star would be a double tap
      ++lines;
    }
    ADD_FAILURE() << "stuck on " << Board().dump();
    return false;
  }

  // Plays `level` from the collection to the win screen of that variant.
  void PlayToWinScreen(const std::string& level, const std::string& screen = "Level_Complete_V3") {
    // A first start plays the first level; a later one opens the menu.
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null() || Shows("BottomBar/Buttons/Collection"); }, 300));
    host->Enter(level);
    ASSERT_TRUE(StepUntil([&] { return Board()["level"] == level && !Board()["missing"].empty(); }, 300));
    ASSERT_TRUE(FinishWithOpenStars());
    ASSERT_TRUE(StepUntil([&] { return Shows(screen + "/SafeArea/Buttons/Next"); }, 300));
    Step(90);  // the picture lands and the buttons rise
  }
};

TEST_F(LevelCompleteJourney, NextFromTheWinScreenOpensTheNextLevel) {
  PastTheFirstLevel();
  Start("720x1280");
  PlayToWinScreen("red-apple");
  const Json label = Object("UIScreens/Level_Complete_V3/SafeArea/LevelLabel");
  ASSERT_FALSE(label.is_null());
  // The category collection counts a level within its category; entered directly, it is the first.
  EXPECT_EQ(label["text"], "Level 1\nCompleted!");
  EXPECT_EQ(Object("UIScreens/Level_Complete_V3/SafeArea/PuzzleRoot/Picture").is_null(), false);
  Tap("UIScreens/Level_Complete_V3/SafeArea/Buttons/Next");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "tulip"; }, 600));
  ASSERT_TRUE(StepUntil([&] { return !Shows("Level_Complete_V3"); }, 120)) << "the win screen stays";
}

TEST_F(LevelCompleteJourney, CloseReturnsToTheCollection) {
  PastTheFirstLevel();
  Start();
  PlayToWinScreen("red-apple");
  Tap("UIScreens/Level_Complete_V3/SafeArea/Close");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && !Shows("Level_Complete_V3"); }, 600));
}

// The first level completed: the menu is to show where to tap next, so Next leads back to it.
TEST_F(LevelCompleteJourney, TheFirstWinScreensNextLeadsBackToTheMenu) {
  Start();
  PlayToWinScreen("red-apple", "Level_Complete_V1");
  Tap("UIScreens/Level_Complete_V1/SafeArea/Buttons/Next");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && !Shows("Level_Complete_V1"); }, 600));
  EXPECT_TRUE(StepUntil([&] { return Shows("BottomBar/Buttons/Collection"); }, 300));
}

// The SDK's rating (V2) asks the player through the offline SDK's own small panel, in the player's
// language, and the game goes on to the next level behind it.
TEST_F(LevelCompleteJourney, TheSdksRatingPromptShowsItsPanelInThePlayersLanguage) {
  PastTheFirstLevel();
  Configure({{"rate_the_us_version", "V2"}, {"completed_levels_count_to_show_rate_game", 0}});
  lang = "ru";
  Start();
  PlayToWinScreen("red-apple");
  Calls("rating");
  Tap("UIScreens/Level_Complete_V3/SafeArea/Buttons/Next");
  ASSERT_TRUE(StepUntil([&] { return Shows("RatingPromptPanel/PopUp/Card/Close"); }, 120));
  EXPECT_EQ(Calls("rating"), std::vector<std::string>{"prompt"});
  EXPECT_EQ(Object("RatingPromptPanel/PopUp/Card/Title")["text"], "Оцените игру");
  EXPECT_EQ(Object("RatingPromptPanel/PopUp/Card/Close/Label")["text"], "Закрыть");
  Step(60);
  Tap("RatingPromptPanel/PopUp/Card/Close");
  ASSERT_TRUE(StepUntil([&] { return Object("RatingPromptPanel").is_null(); }, 120));
  EXPECT_TRUE(StepUntil([&] { return Board()["level"] == "tulip"; }, 600));
}

}  // namespace
