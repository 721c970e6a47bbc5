#include "save/InventoryManager.h"

#include "SaveFixture.h"
#include "save/SaverJsonCompressed.h"
#include "testkit/GzipOfSpaces.h"
#include "testkit/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;
using savetest::SaveFixture;

std::shared_ptr<InventoryManager> Start(SaveFixture& f) {
  auto task = InventoryManager::LoadInventory(f.saver, f.loader, f.files);
  return task.Result();
}

std::shared_ptr<PuzzleSaveData> Puzzle(InventoryManager& inventory, const std::string& id) {
  auto task = inventory.GetPuzzleSaveDataAsync(id);
  return task.Result();
}

TEST(Inventory, FirstLaunchHasDefaultsAndWritesNoSave) {
  SaveFixture f;
  const auto inventory = Start(f);
  EXPECT_EQ(inventory->General().HintsCount(), 3);
  EXPECT_TRUE(inventory->General().IsFirstLaunch());
  EXPECT_EQ(inventory->Progress().CompletedLevelsCount(), 0);
  EXPECT_EQ(f.disk->List("Saves"), std::vector<std::string>{});
}

TEST(Inventory, ADamagedFileIsRenamedAsideAndItsRecordStartsFromDefaults) {
  SaveFixture f;
  // A readable key before the bad one: the record must not keep the 7.
  f.Put("Saves/generalData", R"({"_hintsCount":7,"_isMusicEnabled":"loud"})");
  f.Put("Saves/generalData.damaged", "an earlier one");
  f.Put("Saves/progressData", R"({"_completedLevels":["L1"],"_levelsInProgress":["L2"]})");
  f.disk->Write("Saves/challengeData", "not gzip");
  f.Put("Saves/Puzzles/L2", R"({"_completedSegments":)");
  const std::string damagedGeneral = f.disk->Read("Saves/generalData");

  const auto inventory = Start(f);
  EXPECT_EQ(testkit::TakeErrors().size(), 2u);
  EXPECT_EQ(inventory->General().HintsCount(), 3);
  EXPECT_TRUE(inventory->General().IsMusicEnabled());
  EXPECT_TRUE(inventory->Progress().IsLevelComplete("L1"));  // the other records load as usual
  EXPECT_FALSE(f.disk->Exists("Saves/generalData"));
  EXPECT_EQ(f.Text("Saves/generalData.damaged"), "an earlier one");
  EXPECT_EQ(f.disk->Read("Saves/generalData.damaged.2"), damagedGeneral);
  EXPECT_EQ(f.disk->Read("Saves/challengeData.damaged"), "not gzip");

  const auto puzzle = Puzzle(*inventory, "L2");
  EXPECT_EQ(testkit::TakeErrors().size(), 1u);
  EXPECT_EQ(puzzle->CompletedSegments(), 0);
  EXPECT_TRUE(f.disk->Exists("Saves/Puzzles/L2.damaged"));

  const auto again = Start(f);  // the next start finds nothing wrong
  EXPECT_TRUE(testkit::TakeErrors().empty());
}

// A save that would expand past what any real save holds is set aside at once, like any damaged file,
// without taking the memory it asks for: a valid record padded past the bound, and 2 GiB of spaces in a
// file of 2 MB.
TEST(Inventory, ASaveThatExpandsPastTheBoundIsSetAsideWithoutExpandingIt) {
  constexpr std::uint64_t kPastTheBound = (LoaderJsonCompressed::kMaxTextBytes >> 20) + 1;
  const std::string cases[] = {testkit::GzipOfSpaces(R"({"_hintsCount":9})", kPastTheBound),
                               testkit::GzipOfSpaces("", 2048)};
  for (const std::string& bytes : cases) {
    SaveFixture f;
    f.disk->CreateDirectories("Saves");
    f.disk->Write("Saves/generalData", bytes);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto inventory = Start(f);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const auto errors = testkit::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Saves/generalData"));
    EXPECT_EQ(inventory->General().HintsCount(), 3);
    EXPECT_FALSE(f.disk->Exists("Saves/generalData"));
    EXPECT_EQ(f.disk->Read("Saves/generalData.damaged"), bytes);
    // Peak memory (in KiB) rises by the bound at most, not by what the file would expand to.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024);
  }
}

TEST(Inventory, PuzzleRecordsAreReadOnlyWhileTheLevelIsInProgress) {
  SaveFixture f;
  f.Put("Saves/progressData", R"({"_levelsInProgress":["L1","L3"]})");
  f.Put("Saves/Puzzles/L1", R"({"_levelID":"L1","_lastOpenTime":"2026-01-02T03:04:05Z","_completedSegments":2})");
  f.Put("Saves/Puzzles/L2", R"({"_levelID":"L2","_completedSegments":5})");
  const auto inventory = Start(f);

  const auto inProgress = Puzzle(*inventory, "L1");
  EXPECT_EQ(inProgress->CompletedSegments(), 2);
  EXPECT_EQ(inProgress->LastOpenTime().ToIso(), "2026-01-02T03:04:05Z");
  EXPECT_NE(Puzzle(*inventory, "L1"), inProgress);  // a new record each call

  const auto notInProgress = Puzzle(*inventory, "L2");  // its stray file is not read
  EXPECT_EQ(notInProgress->CompletedSegments(), 0);
  EXPECT_EQ(notInProgress->LastOpenTime().GetKind(), DateTime::Kind::Utc);

  const auto missingFile = Puzzle(*inventory, "L3");
  EXPECT_EQ(missingFile->CompletedSegments(), 0);

  // The puzzle record marks its level in progress through the loaded progress record.
  const auto fresh = Puzzle(*inventory, "L4");
  fresh->IncreaseLevelCompletedSegments();
  EXPECT_TRUE(inventory->Progress().IsLevelInProgress("L4"));
  EXPECT_NE(f.Text("Saves/progressData").find("\"L4\""), std::string::npos);
}

TEST(Inventory, APuzzleFileNamingAnotherLevelStillSavesToItsOwnFile) {
  for (const char* stored : {R"("L2")", R"("")", R"("../progressData")"}) {
    SCOPED_TRACE(stored);
    SaveFixture f;
    f.Put("Saves/progressData", R"({"_levelsInProgress":["L1","L2"]})");
    f.Put("Saves/Puzzles/L1", std::string(R"({"_levelID":)") + stored + R"(,"_completedSegments":2})");
    f.Put("Saves/Puzzles/L2", R"({"_levelID":"L2","_completedSegments":5})");
    const auto inventory = Start(f);
    const auto record = Puzzle(*inventory, "L1");
    EXPECT_EQ(record->CompletedSegments(), 2);
    record->IncreaseLevelCompletedSegments();
    const auto saved = nlohmann::json::parse(f.Text("Saves/Puzzles/L1"));
    EXPECT_EQ(saved.at("_levelID"), "L1");
    EXPECT_EQ(saved.at("_completedSegments"), 3);
    EXPECT_EQ(nlohmann::json::parse(f.Text("Saves/Puzzles/L2")).at("_completedSegments"), 5);
    EXPECT_TRUE(testkit::TakeErrors().empty());
  }
}

}  // namespace
