// A finished level's win screen, reached and left by touches alone: Next into the next level of the
// collection, and Close back to the collection.
#include "GameJourney.h"

#include <set>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;

class LevelCompleteJourney : public GameJourney {
 protected:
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

  // Plays `level` from the collection to its win screen.
  void PlayToWinScreen(const std::string& level) {
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
    host->Enter(level);
    ASSERT_TRUE(StepUntil([&] { return Board()["level"] == level && !Board()["missing"].empty(); }, 300));
    ASSERT_TRUE(FinishWithOpenStars());
    ASSERT_TRUE(StepUntil([&] { return Shows("Level_Complete_V1/SafeArea/Buttons/Next"); }, 300));
    Step(90);  // the picture lands and the buttons rise
  }
};

TEST_F(LevelCompleteJourney, NextFromTheWinScreenOpensTheNextLevel) {
  Start("720x1280");
  PlayToWinScreen("red-apple");
  const Json label = Object("UIScreens/Level_Complete_V1/SafeArea/LevelLabel");
  ASSERT_FALSE(label.is_null());
  // The category collection counts a level within its category; entered directly, it is the first.
  EXPECT_EQ(label["text"], "Level 1\nCompleted!");
  EXPECT_EQ(Object("UIScreens/Level_Complete_V1/SafeArea/PuzzleRoot/Picture").is_null(), false);
  Tap("UIScreens/Level_Complete_V1/SafeArea/Buttons/Next");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "tulip"; }, 600));
  ASSERT_TRUE(StepUntil([&] { return !Shows("Level_Complete_V1"); }, 120)) << "the win screen stays";
}

TEST_F(LevelCompleteJourney, CloseReturnsToTheCollection) {
  Start();
  PlayToWinScreen("red-apple");
  Tap("UIScreens/Level_Complete_V1/SafeArea/Close");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && !Shows("Level_Complete_V1"); }, 600));
}

}  // namespace
