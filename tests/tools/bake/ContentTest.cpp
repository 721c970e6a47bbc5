// The baked content in the build's share folder, as the game will read it.
#include "data/puzzle/PuzzlePresetLoader.h"
#include "gameplay/model/Puzzle.h"
#include "gameplay/model/PuzzleServices.h"
#include "levels/Check.h"
#include "levels/Output.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An unset variable gives an empty path, which SetUp takes as the sign to skip. Paths in the
// content files are relative to this folder.
fs::path Share() {
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  return share != nullptr ? fs::path(share) : fs::path();
}

json Read(const fs::path& path) { return json::parse(ReadFile(path)); }

class BakedContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here returns from SetUp and keeps the test body from running, so no test sees the
    // three documents unread. Only levels.json is asked for; the other two must then be there as
    // well.
    if (Share().empty() || !fs::exists(Share() / "content/levels/levels.json")) GTEST_SKIP() << "no baked levels";
    assets_ = Read(Share() / "content/levels/levels.json");
    progression_ = Read(Share() / "content/levels/levels_progression.json");
    months_ = Read(Share() / "content/levels/daily_challenges.json");
  }
  json assets_, progression_, months_;
};

TEST_F(BakedContent, ProgressionHasBlocksCategoriesAndKinds) {
  std::vector<json> levels;
  // Below zero, so that the first block's requirement of 0 passes the strictly rising test.
  int lastRequired = -1;
  for (const auto& block : progression_.at("blocks")) {
    EXPECT_GT(block.at("completeLevelsRequired").get<int>(), lastRequired);
    lastRequired = block.at("completeLevelsRequired").get<int>();
    for (const auto& level : block.at("levels")) levels.push_back(level);
  }
  ASSERT_GE(levels.size(), 300U);
  EXPECT_EQ(progression_.at("blocks")[0].at("completeLevelsRequired"), 0);
  EXPECT_EQ(levels[0].at("id"), "crystal");
  EXPECT_EQ(levels[1].at("type"), "Default");
  std::set<std::string> categories;
  std::map<std::string, int> types;
  for (const auto& level : levels) {
    // Only the first category of a level counts towards the variety.
    categories.insert(level.at("categories")[0].get<std::string>());
    types[level.at("type").get<std::string>()] += 1;
  }
  EXPECT_GE(categories.size(), 12U);
  // With 300 levels a twelfth is 25, so 21 to 29 pass. A kind that never occurs reads as 0 here
  // and fails.
  EXPECT_NEAR(types["Rewarded"], static_cast<double>(levels.size()) / 12, 4);
  EXPECT_GE(types["Premium"], 2);
}

TEST_F(BakedContent, MonthsRunFromOctober2026ToDecember2031WithADistinctLevelEachDay) {
  // Three months of 2026 and five full years make 3 + 60 = 63.
  ASSERT_GE(months_.size(), 63U);
  std::set<std::string> days, pictures, collection;
  for (const auto& block : progression_.at("blocks")) {
    for (const auto& level : block.at("levels")) collection.insert(level.at("id").get<std::string>());
  }
  // Days have ids of their own but may share a picture, so pictures are told apart by their puzzle
  // file.
  std::map<std::string, std::string> pictureOf;
  for (const auto& asset : assets_.at("availableLevels")) {
    pictureOf[asset.at("id").get<std::string>()] = asset.at("puzzle").get<std::string>();
  }
  for (std::size_t i = 0; i < months_.size(); ++i) {
    const auto& month = months_[i];
    // Ids count from 0 and equal the position in the list.
    EXPECT_EQ(month.at("id").get<std::size_t>(), i);
    EXPECT_TRUE(month.at("begin").get<std::string>().ends_with("-01T00:00:00"));
    for (const auto& id : month.at("levels")) {
      EXPECT_TRUE(days.insert(id.get<std::string>()).second) << id;
      // Stops the test here, because the lookup below would quietly add an empty picture for an
      // unknown id.
      ASSERT_TRUE(pictureOf.contains(id.get<std::string>())) << id;
      pictures.insert(pictureOf[id.get<std::string>()]);
    }
  }
  EXPECT_EQ(months_.front().at("begin"), "2026-10-01T00:00:00");
  EXPECT_EQ(months_.back().at("begin"), "2031-12-01T00:00:00");
  EXPECT_EQ(months_.back().at("levels").size(), 31U);
  EXPECT_GE(pictures.size(), 150U);
  for (const auto& picture : pictures) {
    // The file name without folder and extension is compared with the progression's ids:
    // "puzzles/crystal.json" gives "crystal". No daily picture may also be a level of the
    // collection.
    const std::string id = fs::path(picture).stem().string();
    EXPECT_FALSE(collection.contains(id)) << id;
  }
  // The daily tutorial needs an entry among the levels but must not take up a day.
  const std::string tutorial = assets_.at("dailyChallengeTutorialLevelId").get<std::string>();
  EXPECT_TRUE(pictureOf.contains(tutorial));
  EXPECT_FALSE(days.contains(tutorial));
}

TEST_F(BakedContent, EveryPuzzleLoadsInTheGameAndKeepsTheRules) {
  std::set<std::string> files;
  int scenes = 0, realistic = 0, mechanics = 0;
  for (const auto& asset : assets_.at("availableLevels")) {
    // A set, so a puzzle shared by several levels is checked once.
    files.insert(asset.at("puzzle").get<std::string>());
    scenes += asset.at("type") == "Scene" ? 1 : 0;
    EXPECT_FALSE(asset.at("hintText").get<std::string>().empty());
    EXPECT_TRUE(fs::exists(Share() / asset.at("model").get<std::string>())) << asset.at("model");
  }
  EXPECT_EQ(scenes, 24);
  for (const auto& asset : assets_.at("tutorialLevels")) files.insert(asset.at("puzzle").get<std::string>());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const fs::path path = Share() / file;
    // Each file passes through two readers: the game's own loader here, then the baker's
    // LevelFromJson, whose result the rules are checked on.
    ASSERT_NO_THROW(Quarnel::Pellion::LoadPuzzlePreset(path));
    const Level level = LevelFromJson(Read(path));
    CheckOptions options;
    // The prefix covers both crystal.json and crystal.tutorial.json, whose lines may come later
    // than the earliest possible segment.
    options.earliestSegment = !file.starts_with("puzzles/crystal");
    EXPECT_EQ(CheckLevel(level, options), std::vector<std::string>{});
    realistic += level.realistic ? 1 : 0;
    mechanics += level.autoLines.empty() ? 0 : 1;
    if (level.realistic) EXPECT_TRUE(fs::exists(Share() / level.texture)) << level.texture;
  }
  EXPECT_GE(realistic, 3);
  EXPECT_GE(mechanics, 3);
}

// The shipped defaults refuse a wrong line instead of leaving it on the board.
class NoUndoStep final : public Quarnel::Pellion::PuzzleServices {
 public:
  bool IsUndoStepAvailable() override { return false; }
};

// A player who knows the picture, through the game's own rules: every line still needed at an open star
// is drawn, segment after segment, as the board opens them. A line that the rules refuse, or a level that
// cannot end, is a level that cannot be finished in the game.
TEST_F(BakedContent, EveryPuzzleIsSolvedThroughTheGamesRules) {
  std::set<std::string> files;
  for (const auto& asset : assets_.at("availableLevels")) files.insert(asset.at("puzzle").get<std::string>());
  for (const auto& asset : assets_.at("tutorialLevels")) files.insert(asset.at("puzzle").get<std::string>());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // Declared before the puzzle so that it outlives it: the puzzle is handed its address.
    NoUndoStep services;
    Quarnel::Pellion::Puzzle puzzle(
        std::make_shared<const Quarnel::Pellion::PuzzlePreset>(Quarnel::Pellion::LoadPuzzlePreset(Share() / file)),
        file);
    puzzle.SetServices(&services);
    puzzle.Initialize();
    std::vector<std::string> refused;
    // Each round sweeps all vertices once and then opens at most one segment. The limit only ends
    // a puzzle that keeps drawing without ever completing.
    for (int round = 0; round < 10000 && !puzzle.IsComplete(); ++round) {
      bool drew = false;
      for (auto& vertex : puzzle.Vertices()) {
        if (!vertex.IsAvailable()) continue;
        for (const auto& entry : vertex.RequiredConnections()) {
          for (int partner : entry) {
            // A line is listed at both ends, so once drawn from one end it is passed over at the
            // other. Lines not yet available wait for a later round.
            if (!vertex.ContainsRequiredAvailableConnection(partner) || vertex.ContainsActiveConnection(partner))
              continue;
            if (puzzle.TryAddConnection(vertex.Index(), partner, true, true)) {
              drew = true;
            } else {
              refused.push_back(std::to_string(vertex.Index()) + "-" + std::to_string(partner));
            }
          }
        }
      }
      // The sweep is finished first, so the failure names all lines refused in that round, as
      // "4-5".
      if (!refused.empty()) break;
      // The board opens the next segment once it has shown the completed one.
      if (puzzle.LastCompleteSegmentIndex() == puzzle.CurrentSegment() && !puzzle.IsComplete()) {
        puzzle.TryOpenNextSegment();
      } else if (!drew) {
        // Nothing was drawn and no segment can open, so another round would change nothing; the
        // checks below report where it stuck.
        break;
      }
    }
    EXPECT_EQ(refused, std::vector<std::string>{});
    EXPECT_TRUE(puzzle.IsComplete()) << "segment " << puzzle.CurrentSegment() << " of " << puzzle.SegmentsCount()
                                     << ", " << puzzle.TrianglesLeftToComplete() << " triangles left";
    // Segments count from 0: with six of them the last complete one is 5.
    EXPECT_EQ(puzzle.LastCompleteSegmentIndex(), puzzle.SegmentsCount() - 1);
  }
}

TEST_F(BakedContent, TheCrystalTeachesStepByStep) {
  const Level level = LevelFromJson(Read(Share() / "puzzles/crystal.json"));
  const Level tutorial = LevelFromJson(Read(Share() / "puzzles/crystal.tutorial.json"));
  // Must hold before the loop below, where the line counts have six slots, one for each segment.
  ASSERT_EQ(level.segmentsBounds.size(), 6U);
  // The level in the collection and the one in the tutorial must be the same puzzle, to the
  // letter.
  EXPECT_EQ(PuzzleJson(level).dump(), PuzzleJson(tutorial).dump());
  std::vector<int> lines(6, 0);
  int highest = 0;
  for (const auto& v : level.vertices) {
    for (std::size_t s = 0; s < v.required.size(); ++s) {
      lines[s] += static_cast<int>(v.required[s].size());
      // Kept for the third segment alone: the most lines that any one vertex needs there. The last
      // check wants at least one vertex with two or more.
      if (s == 2) highest = std::max(highest, static_cast<int>(v.required[s].size()));
    }
  }
  EXPECT_EQ(lines[0], 2);  // one line, listed at both ends
  int closedInOne = 0;
  // The second segment must fill exactly one triangle.
  for (const auto& t : level.triangles) closedInOne += t.segment == 1 ? 1 : 0;
  EXPECT_EQ(closedInOne, 1);
  EXPECT_GT(highest, 1);
}

}  // namespace
}  // namespace bake
