// A full disk under the saves: the game starts and a level is played to its end and completed with the
// records in memory, the log says that it cannot save, and every file of the earlier run stays byte for
// byte, so the next start that can write finds that earlier run again. (The journeys play the real game
// on a full disk and on a folder that cannot be written to.)
#include "core/Director.h"
#include "data/ContentSettings.h"
#include "engine/async/Scheduler.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/Gzip.h"
#include "engine/io/PosixFileSystem.h"
#include "gameplay/model/Puzzle.h"
#include "save/InventoryManager.h"

#include "game/model/PuzzleFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// An earlier run: L1 complete, L2 open with its first segment done, five hints.
Files EarlierRun() {
  return {{"Saves/progressData", engine::GzipCompress(R"({"_levelsInProgress":["L2"],"_completedLevels":["L1"],)"
                                                      R"("_totalLevelsCompleteCount":1,"_indexPlayedLevel":1})")},
          {"Saves/Puzzles/L2",
           engine::GzipCompress(R"({"_levelID":"L2","_lastOpenTime":"2026-12-26T12:00:00Z","_completedSegments":1})")},
          {"Saves/generalData", engine::GzipCompress(R"({"_hintsCount":5})")},
          {"version", R"({"version":"2.0.0"})"}};
}

void Put(const fs::path& root, const Files& files) {
  for (const auto& [path, bytes] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << bytes;
  }
}

// Every file under the folder but the temporary one, whose content is never read.
Files Read(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = fs::relative(entry.path(), root).generic_string();
    if (!entry.is_regular_file() || path == engine::kPendingWritePath) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[path] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// A disk without free space: a write creates its file but stores nothing and fails as the system says,
// and a new folder cannot be made; reading, renaming and deleting work.
class FullDisk final : public engine::FileSystem {
 public:
  explicit FullDisk(fs::path root) : root_(std::move(root)), inner_(root_) {}
  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  std::string Read(const std::string& path) override { return inner_.Read(path); }
  void Write(const std::string& path, const std::string& /*bytes*/) override {
    inner_.Write(path, "");
    throw engine::IoError(fmt::format("Cannot write '{}': No space left on device", (root_ / path).string()));
  }
  void Rename(const std::string& from, const std::string& to) override { inner_.Rename(from, to); }
  void Remove(const std::string& path) override { inner_.Remove(path); }
  void CreateDirectories(const std::string& path) override {
    if (fs::is_directory(root_ / path)) return;
    throw engine::IoError(
        fmt::format("Cannot create the folder '{}': No space left on device", (root_ / path).string()));
  }
  std::vector<std::string> List(const std::string& folder) override { return inner_.List(folder); }

 private:
  fs::path root_;
  engine::PosixFileSystem inner_;
};

// Two segments: the triangle 0-1-2, then 1-2-3.
std::shared_ptr<PuzzlePreset> TwoSegments() {
  return Quarnel::Pellion::testing::PresetBuilder(2)
      .Vertex(0, 0)
      .Vertex(1, 0)
      .Vertex(0, 1)
      .Vertex(1, 1)
      .FilledTriangle(0, 1, 2, 0)
      .Line(1, 3, 1)
      .Line(2, 3, 1)
      .Triangle(1, 2, 3, 1)
      .Build();
}

std::shared_ptr<InventoryManager> StartGame(std::shared_ptr<engine::FileSystem> files) {
  Director::Reset();
  Director::SetDataFolder(std::move(files));
  auto configure = Director::ConfigureAsync(std::make_shared<GlobalSettings>());
  if (!configure.IsSucceeded()) return nullptr;
  return Director::Inventory();
}

// Starts the game on the folder and plays L2 to its end; returns what went wrong, empty when nothing.
std::vector<std::string> PlayWithoutSaving(std::shared_ptr<engine::FileSystem> files) {
  std::vector<std::string> faults;
  const auto fault = [&faults](bool ok, const char* what) {
    if (!ok) faults.emplace_back(what);
  };
  const auto inventory = StartGame(std::move(files));
  if (!inventory) return {"the start failed"};
  fault(inventory->Progress().IsLevelComplete("L1") && inventory->General().HintsCount() == 5,
        "the earlier run was not loaded");

  auto open = inventory->GetPuzzleSaveDataAsync("L2");
  const auto record = open.Result();
  fault(record->CompletedSegments() == 1, "the level's saved segment was not loaded");
  Puzzle puzzle(TwoSegments(), "L2");
  puzzle.AttachSave(record);
  puzzle.Initialize();
  fault(puzzle.CurrentSegment() == 1, "the saved segment was not replayed");
  puzzle.TryAddConnection(1, 3, true, true);
  puzzle.TryAddConnection(2, 3, true, true);
  fault(puzzle.IsComplete(), "the level could not be finished");
  inventory->Progress().CompleteLevel("L2");
  inventory->General().SetHintsCount(4);
  fault(inventory->Progress().IsLevelComplete("L2") && inventory->General().HintsCount() == 4,
        "play did not go on in memory");

  const auto errors = testkit::TakeErrors();
  const auto logged = [&errors](const std::string& fragment) {
    return std::ranges::any_of(errors, [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
  };
  fault(logged("Could not save 'progressData', the old file stays"), "the failed progress save was not logged");
  fault(logged("Could not save 'generalData', the old file stays"), "the failed hints save was not logged");
  fault(logged("Cannot write the version file"), "the failed version write was not logged");
  Director::Reset();
  return faults;
}

// The next start that can write: the earlier run, without a complaint, and saving again.
void ExpectEarlierRunOnNextStart(const fs::path& root) {
  const auto inventory = StartGame(std::make_shared<engine::PosixFileSystem>(root));
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(inventory->Progress().IsLevelComplete("L1"));
  EXPECT_FALSE(inventory->Progress().IsLevelComplete("L2"));
  EXPECT_EQ(inventory->General().HintsCount(), 5);
  inventory->General().SetHintsCount(6);
  EXPECT_NE(engine::GzipDecompress(Read(root).at("Saves/generalData")).find(R"("_hintsCount":6)"), std::string::npos);
  EXPECT_TRUE(testkit::TakeErrors().empty());
  Director::Reset();
}

class UnsavableFolder : public ::testing::Test {
 protected:
  void TearDown() override { Director::Reset(); }
  engine::Scheduler scheduler;
  testkit::TempDir temp{"glintora-unsavable"};
};

TEST_F(UnsavableFolder, AFullDiskKeepsTheEarlierRunWhole) {
  Put(temp.Path(), EarlierRun());
  const auto faults = PlayWithoutSaving(std::make_shared<FullDisk>(temp.Path()));
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "; "));
  EXPECT_EQ(Read(temp.Path()), EarlierRun());
  ExpectEarlierRunOnNextStart(temp.Path());
}

}  // namespace
