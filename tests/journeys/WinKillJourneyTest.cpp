// The game ended at random moments between a level's last line and its win screen, and during the
// onboarding's last segment, as a phone that is switched off would end it: every start afterwards
// treats a finished picture as won, and the tutorial goes on from there.
//
// The saves are written as the game plays, so the data folder as it is between two frames is what a
// kill at that moment leaves behind: it is copied aside, and a new run starts on each copy.
#include "TutorialJourney.h"
#include "testkit/ShippedLevels.h"

#include "core/Director.h"
#include "gameplay/controller/PuzzleController.h"
#include "save/InventoryManager.h"
#include "tutorial/TutorialController.h"

#include "foundation/services/IServiceContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace tutorialjourney {
namespace {

using Quarnel::Pellion::Director;

constexpr const char* kPaint = "Correct triangles\n<color=#FF7526>fill with colour</color>";
constexpr int kKills = 20;

struct Kill {
  std::string folder;  // the copy of the data folder, under `data`
  bool drawn = false;  // the picture's last line was drawn before it
};

class WinKillJourney : public TutorialJourney {
 protected:
  int SegmentsCount() {
    const auto container = Director::Container();
    const auto puzzle = container ? container->GetService<Quarnel::Pellion::PuzzleController>() : nullptr;
    return puzzle && puzzle->Data() != nullptr ? puzzle->Data()->SegmentsCount() : 0;
  }

  // Copies the data folder as it is now: what a kill between this frame and the next would leave.
  void Snapshot(std::vector<Kill>& kills) {
    Kill kill{"kill-" + std::to_string(kills.size()), PlayingTrianglesLeft() == 0};
    std::filesystem::copy(data.Path() / savesFolder, data.Path() / kill.folder,
                          std::filesystem::copy_options::recursive);
    kills.push_back(kill);
  }

  // Draws the open segment's lines with a copy of the data folder after every frame, from now until the
  // win screen has recorded the win of `level`.
  std::vector<Kill> PlayLastSegmentWithSnapshots(const std::string& level) {
    std::vector<Kill> kills;
    const auto step = [&] {
      Step(1);
      Snapshot(kills);
    };
    const auto won = [&] { return Director::Inventory()->Progress().IsLevelComplete(level); };
    for (int guard = 0; guard < 64 && PlayingTrianglesLeft() > 0; ++guard) {
      const Json board = Board();
      if (board["blocked"].get<bool>() || board["missing"].empty()) {
        step();
        continue;
      }
      const auto from = Vertex(board["missing"][0][0].get<int>());
      const auto to = Vertex(board["missing"][0][1].get<int>());
      if (!from || !to) break;
      host->Touch({0, drive::TouchPhase::Down, from->x, from->y});
      step();
      for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0;
        host->Touch({0, drive::TouchPhase::Move, from->x + ((to->x - from->x) * t), from->y + ((to->y - from->y) * t)});
        step();
      }
      host->Touch({0, drive::TouchPhase::Up, to->x, to->y});
      step();
    }
    EXPECT_EQ(PlayingTrianglesLeft(), 0);
    for (int guard = 0; guard < 900 && !won(); ++guard) step();
    EXPECT_TRUE(won()) << "no win screen";
    // The last copy is already after the win was recorded.
    if (!kills.empty()) kills.pop_back();
    return kills;
  }

  // kKills of them, at random, the same ones on every run.
  static std::vector<Kill> Pick(std::vector<Kill> kills, unsigned seed) {
    std::vector<Kill> picked;
    std::sample(kills.begin(), kills.end(), std::back_inserter(picked), kKills, std::mt19937(seed));
    return picked;
  }
};

// A level after the onboarding, killed at 20 random moments between its last line and its win screen:
// each start afterwards finds it won, counted once, and the next level in line.
TEST_F(WinKillJourney, ALevelFinishedJustBeforeAKillIsWonAtTheNextStart) {
  const auto ids = testkit::ProgressionLevelIds();
  WriteSaves(1, 1, {{"Onboarding", 1}, {"Collection", 1}});
  Launch();
  ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }, 600));
  Step(30);
  host->Enter(ids[1]);
  ASSERT_TRUE(WaitForBoard(ids[1]));
  const int segments = SegmentsCount();
  ASSERT_GT(segments, 0);
  while (Board()["segment"].get<int>() < segments - 1) {
    DrawSegment();
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_TRUE(WaitForBoard(ids[1]));
  const auto kills = PlayLastSegmentWithSnapshots(ids[1]);
  Quit();
  // Only the moments after the last line are of this journey.
  std::vector<Kill> afterLastLine;
  std::ranges::copy_if(kills, std::back_inserter(afterLastLine), &Kill::drawn);
  ASSERT_GE(afterLastLine.size(), static_cast<std::size_t>(kKills));

  for (const Kill& kill : Pick(afterLastLine, 20)) {
    SCOPED_TRACE(kill.folder);
    savesFolder = kill.folder;
    for (int start = 0; start < 2; ++start) {
      Launch();
      ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }));
      Step(60);
      const auto& progress = Director::Inventory()->Progress();
      EXPECT_TRUE(progress.IsLevelComplete(ids[1])) << start;
      EXPECT_FALSE(progress.IsLevelInProgress(ids[1])) << start;
      EXPECT_EQ(progress.TotalLevelsCompleteCount(), 2) << start;
      EXPECT_EQ(progress.IndexPlayedLevel(), 2) << start;
      Quit();
    }
  }
}

// The first launch killed at 20 random moments of the onboarding's last segment: before its last line
// the onboarding goes on at that segment; after it the first level is won and the menu points at the
// next one.
TEST_F(WinKillJourney, TheOnboardingKilledInItsLastSegmentGoesOn) {
  const auto ids = testkit::ProgressionLevelIds();
  Launch();
  ASSERT_TRUE(WaitForBoard(ids[0]));
  const int segments = SegmentsCount();
  ASSERT_GT(segments, 0);
  while (Board()["segment"].get<int>() < segments - 1) {
    DrawSegment();
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_TRUE(WaitForBoard(ids[0]));
  const auto kills = PlayLastSegmentWithSnapshots(ids[0]);
  Quit();
  ASSERT_GE(kills.size(), static_cast<std::size_t>(kKills));
  const auto picked = Pick(kills, 7);
  ASSERT_TRUE(std::ranges::any_of(picked, &Kill::drawn));
  ASSERT_FALSE(std::ranges::all_of(picked, &Kill::drawn));

  for (const Kill& kill : picked) {
    SCOPED_TRACE(kill.folder + (kill.drawn ? " after the last line" : " before the last line"));
    savesFolder = kill.folder;
    Launch();
    if (kill.drawn) {
      ASSERT_TRUE(WaitForCollectionTutorial(900).has_value());
      EXPECT_FALSE(Director::Tutorial()->IsOnboardingRequired());
      EXPECT_TRUE(Director::Inventory()->Progress().IsLevelComplete(ids[0]));
    } else {
      ASSERT_TRUE(WaitForBoard(ids[0]));
      EXPECT_EQ(Board()["segment"], segments - 1);
      EXPECT_TRUE(StepUntil([&] { return Bubble() == kPaint; }, 300));
      EXPECT_TRUE(Director::Tutorial()->IsOnboardingRequired());
    }
    Quit();
  }
}

}  // namespace
}  // namespace tutorialjourney
