// The level's HUD by touches alone, for a player past the onboarding: undo with and without a wrong
// line, hints until none is left, the video that brings more (after a missing network and a missing
// video), the zoom pair, and the way back to the collection.
#include "GameJourney.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;

constexpr const char* kHint = "Canvas/GameplayOverlay/BottomBar/Hint";
constexpr const char* kCount = "Canvas/GameplayOverlay/BottomBar/Hint/Face/Counter/Badges/Available/Count";

class HudJourney : public GameJourney {
 protected:
  std::string Hints() {
    const Json count = Object(kCount);
    return count.is_null() ? "0" : count["text"].get<std::string>();
  }

  // Two open stars that need no line between them.
  std::pair<int, int> WrongPair(const Json& board) {
    std::set<std::pair<int, int>> needed;
    for (const auto& m : board["missing"]) needed.insert(std::minmax(m[0].get<int>(), m[1].get<int>()));
    std::vector<int> open;
    for (const auto& v : board["vertices"]) {
      // On a 540 x 1080 screen, clear of the buttons.
      const double x = v["x"].get<double>();
      const double y = v["y"].get<double>();
      if (x > 10 && x < 530 && y > 110 && y < 920) open.push_back(v["index"].get<int>());
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
      for (std::size_t j = i + 1; j < open.size(); ++j) {
        if (!needed.contains(std::minmax(open[i], open[j]))) return {open[i], open[j]};
      }
    }
    return {-1, -1};
  }

  static double Spread(const Json& board) {
    double x0 = 1e9;
    double x1 = -1e9;
    for (const auto& v : board["vertices"]) {
      x0 = std::min(x0, v["x"].get<double>());
      x1 = std::max(x1, v["x"].get<double>());
    }
    return x1 - x0;
  }
};

TEST_F(HudJourney, UndoTakesBackAWrongLineAndOnlyBuzzesWithNothingToUndo) {
  // Wrong lines stay on the board only with undo-step, which the shipped defaults leave off (with
  // continuous drawing).
  Configure({{"is_undo_step_available", 1}, {"is_continuous_connection_available", 1}});
  WriteOnboardedSaves();
  Start();
  EnterLevel("red-apple");
  Calls("haptic");
  Tap("Canvas/GameplayOverlay/BottomBar/Undo");
  EXPECT_EQ(Calls("haptic"), std::vector<std::string>{"Heavy"});

  // Closer in, the stars stand apart.
  Tap("Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomIn", 40);
  Tap("Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomIn", 60);
  const Json board = Board();
  const auto [a, b] = WrongPair(board);
  ASSERT_GE(a, 0);
  Calls("sound");
  Draw(board, a, b);  // a wrong line stays on the board, and sounds like a right one
  Step(20);
  // The star's press; the other star lit under the finger, which continuous drawing does not join on the
  // way since it does not need the start; the line, judged where the finger lifts.
  ASSERT_EQ(Calls("sound"), (std::vector<std::string>{"click", "click", "correct"}));
  const auto missing = Board()["missing"];
  Tap("Canvas/GameplayOverlay/BottomBar/Undo");
  EXPECT_EQ(Calls("sound"), std::vector<std::string>{"click"});
  EXPECT_EQ(Board()["missing"], missing);  // only the wrong line went
}

TEST_F(HudJourney, HintsRunOutAndAWatchedVideoBringsMore) {
  WriteOnboardedSaves();
  Start();
  EnterLevel("red-apple");
  EXPECT_EQ(Hints(), "3");
  const int left = Board()["trianglesLeft"].get<int>();
  for (const char* after : {"2", "1", "0"}) {
    Tap(kHint, 30);
    EXPECT_EQ(Hints(), after);
  }
  EXPECT_LT(Board()["trianglesLeft"].get<int>(), left);
  EXPECT_TRUE(Shows("BottomBar/Hint/Face/Counter/Badges/Unavailable"));

  const int before = Board()["trianglesLeft"].get<int>();
  host->Set({{"online", false}});
  Tap(kHint, 30);
  ASSERT_TRUE(Shows("UIScreens/No_Internet/PopUp/Card/Close"));
  EXPECT_TRUE(Board()["blocked"].get<bool>());  // the pop-up takes every touch
  Tap("UIScreens/No_Internet/PopUp/Card/Close", 40);
  EXPECT_TRUE(StepUntil([&] { return !Board()["blocked"].get<bool>(); }, 60));
  host->Set({{"online", true}, {"rewarded", "none"}});
  Tap(kHint, 30);
  ASSERT_TRUE(Shows("UIScreens/Advertising_Info/PopUp/Card/Close"));
  Tap("UIScreens/Advertising_Info/PopUp/Card/Close", 40);
  host->Set({{"rewarded", "skipped"}});
  Tap(kHint, 120);
  EXPECT_EQ(Hints(), "0");

  host->Set({{"rewarded", "earned"}});
  Tap(kHint);
  ASSERT_TRUE(StepUntil([&] { return Hints() != "0"; }, 600));
  EXPECT_EQ(Hints(), "2");                                 // the shipped "hints_for_reward"
  EXPECT_EQ(Board()["trianglesLeft"].get<int>(), before);  // the offer never touched the puzzle
}

TEST_F(HudJourney, TheZoomPairSpreadsTheStarsAndReturnLeavesTheLevel) {
  WriteOnboardedSaves();
  Start("768x1024");
  EnterLevel("red-apple");
  const double spread = Spread(Board());
  // The centring has zoomed in on the first segment: out draws the stars together, in spreads them again.
  Tap("Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomOut", 60);
  EXPECT_LT(Spread(Board()), spread * 0.9);
  Tap("Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomIn", 60);
  EXPECT_NEAR(Spread(Board()), spread, 2.0);

  host->Set({{"interstitial", "shown"}});
  Calls("ad");
  Tap("Canvas/GameplayOverlay/TopBar/Return");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null(); }, 600));
  const auto ads = Calls("ad");
  EXPECT_NE(std::ranges::find(ads, "interstitial"), ads.end());
  // The cover lifts once the collection is there.
  EXPECT_TRUE(StepUntil([&] { return !Shows("UILoaders/Background/Cover"); }, 120));
}

}  // namespace
