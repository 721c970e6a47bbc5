// The two hints that come by themselves, by touches alone: a dotted line after repeated wrong attempts
// from one star, and two joinable stars that pulse after a quiet spell.
#include "GameJourney.h"

#include "core/Director.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "gameplay/view/PuzzleView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;
using namespace Quarnel::Pellion;

class AutomaticHintJourney : public GameJourney {
 protected:
  static PuzzleView* View() {
    const auto level = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
    return level != nullptr && level->Puzzle() != nullptr ? level->Puzzle()->View() : nullptr;
  }
  // The open stars that play the looping wave.
  std::vector<int> Pulsing() {
    std::vector<int> pulsing;
    const Json board = Board();
    for (const auto& v : board["vertices"]) {
      const PuzzleVertexView* view = StarView(v["index"].get<int>());
      if (view != nullptr && view->CurrentHighlight() == "wave_loop") pulsing.push_back(v["index"].get<int>());
    }
    return pulsing;
  }
  static bool Needed(const Json& board, int a, int b) {
    return std::ranges::find(board["missing"], Json{std::min(a, b), std::max(a, b)}) != board["missing"].end();
  }
};

// With two refused attempts allowed, the third from the same star draws a dotted line to a star that it
// needs; drawing that line makes it a real one.
TEST_F(AutomaticHintJourney, ThreeRefusedLinesFromAStarShowADottedLineToAPartner) {
  WriteOnboardedSaves();
  Configure(
      {{"is_undo_step_available", false}, {"errors_count_before_line_hint", 2}, {"is_inactivity_hint_enabled", false}});
  Start();
  EnterLevel("red-apple");
  Tap("Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomIn", 60);
  const Json board = Board();
  const auto [a, b] = WrongPair(board);
  ASSERT_GE(a, 0);
  const auto dotted = [&] {
    std::vector<int> partners;
    for (const auto& v : board["vertices"]) {
      const int p = v["index"].get<int>();
      if (Needed(board, a, p) && View()->HasLine(a, p)) partners.push_back(p);
    }
    return partners;
  };
  for (int attempt = 1; attempt <= 3; ++attempt) {
    EXPECT_TRUE(dotted().empty()) << "before attempt " << attempt;
    Draw(Board(), a, b);
    Step(30);
    EXPECT_EQ(Board()["missing"], board["missing"]) << "the wrong line was refused";
  }
  const auto partners = dotted();
  ASSERT_EQ(partners.size(), 1U);
  Draw(Board(), a, partners[0]);
  Step(30);
  EXPECT_FALSE(Needed(Board(), a, partners[0]));
  EXPECT_TRUE(View()->HasLine(a, partners[0]));
}

// Five seconds without a line make two stars that need each other pulse; a line stops them, and the
// next quiet spell starts them again.
TEST_F(AutomaticHintJourney, AQuietSpellMakesTwoJoinableStarsPulse) {
  WriteOnboardedSaves();
  Configure({{"is_inactivity_hint_enabled", true}});
  Start();
  EnterLevel("tulip");
  ASSERT_TRUE(StepUntil([&] { return !Pulsing().empty(); }, 400));
  auto pulsing = Pulsing();
  ASSERT_EQ(pulsing.size(), 2U);
  const Json board = Board();
  EXPECT_TRUE(Needed(board, pulsing[0], pulsing[1]));

  // The hinted line, drawn by the player.
  Draw(board, pulsing[0], pulsing[1]);
  EXPECT_TRUE(Pulsing().empty());
  Step(4 * 60);
  EXPECT_TRUE(Pulsing().empty()) << "before five quiet seconds";
  ASSERT_TRUE(StepUntil([&] { return !Pulsing().empty(); }, 90));
  pulsing = Pulsing();
  ASSERT_EQ(pulsing.size(), 2U);
  EXPECT_TRUE(Needed(Board(), pulsing[0], pulsing[1]));
}

}  // namespace
