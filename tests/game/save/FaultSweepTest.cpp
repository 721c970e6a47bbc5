// Fails or stops the file system at each operation of a piece of work in turn, as a crash or a full disk
// would, and checks that every file is still whole and the next start loads without a complaint.
#include "engine/io/AtomicWrite.h"
#include "engine/io/Base64.h"
#include "engine/io/Utf16.h"
#include "save/InventoryManager.h"

#include "SaveFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace Quarnel::Pellion;
using Mode = engine::FaultyFileSystem::Mode;
using Files = std::map<std::string, std::string>;

// Remembers every content each file has had, so that a file can be checked to be one of its versions.
class RecordingFileSystem final : public engine::FileSystem {
 public:
  explicit RecordingFileSystem(std::shared_ptr<engine::MemoryFileSystem> inner) : inner_(std::move(inner)) {}
  std::map<std::string, std::set<std::string>> versions;

  bool Exists(const std::string& p) override { return inner_->Exists(p); }
  std::string Read(const std::string& p) override { return inner_->Read(p); }
  void Write(const std::string& p, const std::string& b) override {
    inner_->Write(p, b);
    versions[p].insert(b);
  }
  void Rename(const std::string& from, const std::string& to) override {
    versions[to].insert(inner_->Read(from));
    inner_->Rename(from, to);
  }
  void Remove(const std::string& p) override { inner_->Remove(p); }
  void CreateDirectories(const std::string& p) override { inner_->CreateDirectories(p); }
  std::vector<std::string> List(const std::string& f) override { return inner_->List(f); }

 private:
  std::shared_ptr<engine::MemoryFileSystem> inner_;
};

std::shared_ptr<engine::MemoryFileSystem> DiskWith(const Files& files) {
  auto disk = std::make_shared<engine::MemoryFileSystem>();
  for (const auto& [path, bytes] : files) {
    if (const auto folder = engine::ParentOf(path); !folder.empty()) disk->CreateDirectories(folder);
    disk->Write(path, bytes);
  }
  return disk;
}

std::shared_ptr<InventoryManager> Start(const std::shared_ptr<engine::FileSystem>& files) {
  auto task = InventoryManager::LoadInventory(std::make_shared<SaverJsonCompressed>(files),
                                              std::make_shared<LoaderJsonCompressed>(files), files);
  return task.Result();
}

// Every record of a loaded inventory as text, to compare two starts.
std::string Snapshot(InventoryManager& inventory) {
  std::string text;
  for (const ISaveable* record :
       std::initializer_list<const ISaveable*>{&inventory.Progress(), &inventory.Challenge(), &inventory.Tutorial(),
                                               &inventory.Scenes(), &inventory.General()}) {
    text += SaveFormat::Serialize(*record) + "\n";
  }
  return text;
}

// Every save file is a whole gzip stream of a JSON object; the version file is a JSON object.
void ExpectWhole(const engine::MemoryFileSystem& disk, const std::string& where) {
  for (const auto& [path, bytes] : disk.Files()) {
    if (path == engine::kPendingWritePath || path.starts_with("data") || path.find(".damaged") != std::string::npos)
      continue;
    const std::string text = path.starts_with("Saves/") ? engine::GzipDecompress(bytes) : bytes;
    EXPECT_TRUE(nlohmann::json::parse(text).is_object()) << where << ": " << path;
  }
}

Files Current(const std::string& progressJson, const std::string& puzzleJson) {
  return {{"Saves/progressData", engine::GzipCompress(progressJson)},
          {"Saves/Puzzles/L1", engine::GzipCompress(puzzleJson)},
          {"Saves/generalData", engine::GzipCompress(R"({"_hintsCount":4})")},
          {"version", R"({"version":"2.0.0"})"}};
}

// The last segment of a level in progress, its completion, and a hint spent.
void CompleteLevel(InventoryManager& inventory) {
  auto task = inventory.GetPuzzleSaveDataAsync("L1");
  const auto puzzle = task.Result();
  puzzle->IncreaseLevelCompletedSegments();
  puzzle->IncreaseLevelTotalWrongLinesErrors();
  inventory.Progress().CompleteLevel("L1");
  inventory.General().SetHintsCount(inventory.General().HintsCount() - 1);
}

TEST(FaultSweep, LevelCompletionLeavesEveryFileWholeOldOrNew) {
  const Files before = Current(
      R"({"_levelsInProgress":["L1"],"_completedLevels":[],"_totalLevelsCompleteCount":0,"_indexPlayedLevel":0})",
      R"({"_levelID":"L1","_lastOpenTime":"2026-12-26T12:00:00Z","_completedSegments":2})");

  // The run without faults: the contents each file may have.
  auto referenceDisk = DiskWith(before);
  auto recording = std::make_shared<RecordingFileSystem>(referenceDisk);
  CompleteLevel(*Start(recording));
  ASSERT_TRUE(testkit::TakeErrors().empty());
  const std::string finished = Snapshot(*Start(referenceDisk));
  ASSERT_FALSE(referenceDisk->Exists("Saves/Puzzles/L1"));

  for (const Mode mode : {Mode::Fail, Mode::Stop}) {
    for (int n = 1;; ++n) {
      const std::string where = (mode == Mode::Fail ? "fail at " : "stop at ") + std::to_string(n);
      auto disk = DiskWith(before);
      auto faulty = std::make_shared<engine::FaultyFileSystem>(disk);
      const auto inventory = Start(faulty);
      faulty->Arm(faulty->Operations() + n, mode);
      try {
        CompleteLevel(*inventory);
      } catch (const std::exception&) {
        // Only a stop gets here: a real crash ends the process.
        EXPECT_EQ(mode, Mode::Stop) << where;
      }
      const bool reached = faulty->Tripped();
      testkit::TakeErrors();

      ExpectWhole(*disk, where);
      for (const auto& [path, bytes] : disk->Files()) {
        if (path == engine::kPendingWritePath) continue;
        const auto old = before.find(path);
        EXPECT_TRUE((old != before.end() && old->second == bytes) || recording->versions[path].contains(bytes))
            << where << ": " << path << " is neither old nor new";
      }
      const auto next = Start(disk);
      EXPECT_TRUE(testkit::TakeErrors().empty()) << where << ": the next start complained";
      // A level still in progress keeps the segments it had saved.
      if (next->Progress().IsLevelInProgress("L1")) {
        EXPECT_TRUE(disk->Exists("Saves/Puzzles/L1")) << where << ": the level in progress lost its puzzle file";
      }
      if (mode == Mode::Fail) {
        // One failed write loses at most that write; a later save of the same record catches up.
        EXPECT_TRUE(next->Progress().IsLevelComplete("L1")) << where;
      }
      if (!reached) {
        EXPECT_EQ(Snapshot(*next), finished) << where;
        EXPECT_GT(n, 12);  // the work really went through the file system
        break;
      }
    }
  }
}

std::string Legacy(const std::string& json) { return engine::Base64Encode(engine::Utf8ToUtf16Le(json)); }

TEST(FaultSweep, MigrationLeavesEveryFileWholeAndTheNextStartFinishesIt) {
  const std::string legacy =
      Legacy(R"({"version":"1.2.0","isFirstLaunch":false,"hintsCount":6,"completedLevels":["L1"],)"
             R"("completedTutorials":["zoom"],"levelsProgress":{"L3":{"completedSegments":2},"L4":{}},)"
             R"("dailyStars":{"D1":"Gem"},"scenesData":{"_scenes":{"S":{"diorama":{"state":1}}}}})");
  const Files before = {{"data", legacy}};

  auto referenceDisk = DiskWith(before);
  const std::string migrated = Snapshot(*Start(referenceDisk));
  ASSERT_TRUE(testkit::TakeErrors().empty());
  ASSERT_FALSE(referenceDisk->Exists("data"));

  for (const Mode mode : {Mode::Fail, Mode::Stop}) {
    for (int n = 1;; ++n) {
      const std::string where = (mode == Mode::Fail ? "fail at " : "stop at ") + std::to_string(n);
      auto disk = DiskWith(before);
      auto faulty = std::make_shared<engine::FaultyFileSystem>(disk);
      faulty->Arm(n, mode);
      try {
        Start(faulty);
      } catch (const std::exception&) {
        EXPECT_EQ(mode, Mode::Stop) << where;
      }
      const bool reached = faulty->Tripped();
      testkit::TakeErrors();
      ExpectWhole(*disk, where);

      const auto next = Start(disk);
      EXPECT_TRUE(testkit::TakeErrors().empty()) << where << ": the next start complained";
      EXPECT_FALSE(disk->Exists("data")) << where;
      if (disk->Exists("data.damaged")) {
        // The conversion gave up: the player's old progress is kept byte for byte.
        EXPECT_EQ(disk->Read("data.damaged"), legacy) << where;
      } else {
        EXPECT_EQ(Snapshot(*next), migrated) << where;
      }
      if (!reached) {
        EXPECT_GT(n, 25);
        break;
      }
    }
  }
}

}  // namespace
