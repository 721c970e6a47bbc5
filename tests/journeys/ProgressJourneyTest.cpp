// A level's progress across leaving it, by touches alone: the game closed mid-level brings back its
// finished segments, and Next from a small level's win screen opens a larger level where it was left.
// And what the driver's calls tell of a first segment.
#include "GameJourney.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using journey::GameJourney;
using journey::Json;

class ProgressJourney : public GameJourney {
 protected:
  // The first segment of the level drawn; its triangles filled.
  void PlayFirstSegment(const std::string& level) {
    EnterLevel(level);
    ASSERT_TRUE(FinishSegment(0)) << Board().dump();
    ASSERT_TRUE(StepUntil([&] { return !Board()["blocked"].get<bool>() && !Board()["missing"].empty(); }, 600));
  }
};

TEST_F(ProgressJourney, TheGameClosedMidLevelBringsBackItsFinishedSegments) {
  WriteOnboardedSaves();
  Start();
  PlayFirstSegment("tulip");
  const Json left = Board();
  ASSERT_EQ(left["segment"], 1);

  Quit();
  Start();
  EnterLevel("tulip");
  const Json back = Board();
  EXPECT_EQ(back["segment"], left["segment"]);
  EXPECT_EQ(back["trianglesLeft"], left["trianglesLeft"]);
  EXPECT_EQ(back["missing"], left["missing"]);
  EXPECT_TRUE(FinishLevel()) << Board().dump();
}

TEST_F(ProgressJourney, NextFromASmallLevelOpensALargerOneWhereItWasLeft) {
  WriteOnboardedSaves();
  Start();
  // Past the first win, whose screen leads back to the collection, the win screen offers the next level.
  EnterLevel("crystal");
  ASSERT_TRUE(FinishLevel()) << Board().dump();
  ASSERT_TRUE(StepUntil([&] { return !WinScreen().empty(); }, 600));
  Step(90);
  Tap(WinScreen() + "/SafeArea/Close");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && WinScreen().empty(); }, 600));

  PlayFirstSegment("fox");  // 55 stars
  const Json left = Board();
  Tap("Canvas/GameplayOverlay/TopBar/Return");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null(); }, 600));

  EnterLevel("tulip");  // 28 stars, followed by the fox
  ASSERT_TRUE(FinishLevel()) << Board().dump();
  ASSERT_TRUE(StepUntil([&] { return !WinScreen().empty(); }, 300));
  Step(90);  // the picture lands and the buttons rise
  Tap(WinScreen() + "/SafeArea/Buttons/Next");
  ASSERT_TRUE(StepUntil(
      [&] {
        const Json board = Board();
        return board["level"] == "fox" && !board["blocked"].get<bool>() && !board["missing"].empty();
      },
      600));
  ASSERT_TRUE(StepUntil([&] { return WinScreen().empty(); }, 120)) << "the win screen stays";
  const Json board = Board();
  EXPECT_EQ(board["segment"], left["segment"]);
  EXPECT_EQ(board["trianglesLeft"], left["trianglesLeft"]);
  EXPECT_EQ(board["missing"], left["missing"]);
  // The new level takes lines, and only its own puzzle moves its HUD and camera.
  EXPECT_TRUE(FinishLevel()) << Board().dump();
}

// What the driver's calls say about a level's first segment: its analytics events with their parameters,
// and the interstitial asked for with its placement.
TEST_F(ProgressJourney, TheCallsOfALevelsFirstSegmentCarryTheirFields) {
  WriteOnboardedSaves();
  Start();
  host->Set(Json{{"interstitial", "shown"}});
  EnterLevel("tulip");
  host->Calls();
  ASSERT_TRUE(FinishSegment(0)) << Board().dump();
  Step(120);
  const Json calls = host->Calls()["calls"];
  const auto fields = [&](const std::string& kind, const std::string& name) -> Json {
    for (const auto& call : calls) {
      if (call["kind"] == kind && call["name"] == name) return call["fields"];
    }
    ADD_FAILURE() << "no " << kind << " " << name << " in " << calls.dump();
    return Json::object();
  };
  EXPECT_EQ(fields("ad", "interstitial"), (Json{{"placement", "ad_interstitial_puzzle_segment"}, {"result", "shown"}}));
  const Json completed = fields("track", "chunk_completed");
  EXPECT_EQ(completed["custom_data"]["deadlocks"], 0) << completed.dump();
  const Json started = fields("track", "chunk_started");
  EXPECT_THAT(started.value("name", ""), testing::StartsWith("tulip_")) << started.dump();
  EXPECT_EQ(started["number"], 2) << started.dump();
  EXPECT_EQ(fields("sound", "correct"), (Json{{"volume", 1.0}}));
}

}  // namespace
