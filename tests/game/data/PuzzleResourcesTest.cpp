/*
 * Loads levels' puzzles and models through a PuzzleResourcesManager and checks the outcome, the
 * references held and their release. The tests put loaders into the engine's asset catalogue, by
 * hand or through RegisterLevelAssets from a folder, then start LoadAllResources and step frames
 * in Finish until the task ends. After that they compare the status, the loaded objects, the
 * catalogue's reference counts and the logged errors.
 */
#include "data/PuzzleResourcesManager.h"

#include "engine/EngineFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using namespace Quarnel::Pellion;
using Status = PuzzleResourcesManager::AsyncOperationStatus;

class PuzzleResourcesTest : public enginetest::EngineTest {
 protected:
  engine::Assets& Assets() { return engine::Assets::Current(); }
  // Runs frames until the task ends.
  Status Finish(engine::Task<Status>& task) {
    // The cap of ten frames keeps a load that never ends from hanging the run.
    for (int i = 0; i < 10 && !task.IsDone(); ++i) Frame();
    return task.Result();
  }
  std::shared_ptr<LevelPreset> Level(bool withModel) {
    auto level = std::make_shared<LevelPreset>("L1", "L1", "puzzles/L1");
    // A level without a model reference still loads with success, and Model() stays null for it.
    if (withModel) level->modelReference = "models/L1";
    return level;
  }
  int puzzleLoads = 0;
  int modelLoads = 0;
};

TEST_F(PuzzleResourcesTest, LoadsOnceHoldsUntilDisposedAndLoadsAgainAfter) {
  Assets().Register<PuzzlePreset>("puzzles/L1", [this] {
    ++puzzleLoads;
    return std::make_shared<PuzzlePreset>();
  });
  PuzzleResourcesManager resources;
  const auto level = Level(false);
  auto first = resources.LoadAllResources(level);
  EXPECT_EQ(Finish(first), Status::Succeeded);
  ASSERT_NE(resources.Puzzle(), nullptr);
  EXPECT_EQ(resources.Model(), nullptr);
  // The puzzle is still held from the first load, so the loader doesn't run again and the count
  // stays at 1, not 2.
  auto second = resources.LoadAllResources(level);
  EXPECT_EQ(Finish(second), Status::Succeeded);
  EXPECT_EQ(puzzleLoads, 1);
  EXPECT_EQ(Assets().ReferenceCount("puzzles/L1"), 1u);

  resources.Dispose();
  // A repeated Dispose must not release twice: the count goes from 1 to 0 and stays there.
  resources.Dispose();
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_EQ(Assets().ReferenceCount("puzzles/L1"), 0u);
  auto third = resources.LoadAllResources(level);
  EXPECT_EQ(Finish(third), Status::Succeeded);
  EXPECT_EQ(puzzleLoads, 2);
}

TEST_F(PuzzleResourcesTest, AFailedModelReleasesBothHandles) {
  Assets().Register<PuzzlePreset>("puzzles/L1", [] { return std::make_shared<PuzzlePreset>(); });
  // The puzzle's loader works and only the model's throws, so the puzzle's handle has to be given
  // back along with the failed one.
  Assets().Register<LevelModel>("models/L1",
                                []() -> std::shared_ptr<LevelModel> { throw std::runtime_error("bad model file"); });
  PuzzleResourcesManager resources;
  auto load = resources.LoadAllResources(Level(true));
  EXPECT_EQ(Finish(load), Status::Failed);
  EXPECT_EQ(resources.Puzzle(), nullptr);
  EXPECT_EQ(Assets().ReferenceCount("puzzles/L1"), 0u);
  EXPECT_EQ(Assets().ReferenceCount("models/L1"), 0u);
  EXPECT_FALSE(testkit::TakeErrors().empty());  // the catalogue names the address
}

TEST_F(PuzzleResourcesTest, PresetsOfAContentFolderLoadFromTheirFiles) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "glintora-level-assets";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "puzzles");
  std::ofstream(folder / "puzzles" / "b.json")
      << R"({"vertices":[],"triangles":[],"connectionsOnAvailable":[],"segmentsBounds":[[0,0,1,1]],)"
         R"("totalBounds":[0,0,1,1],"maxZoom":3})";
  // Listing doesn't reject the unreadable file: both presets come back, "a" before "b" although
  // b.json was written first, and the error appears only when "a" is loaded.
  std::ofstream(folder / "puzzles" / "a.json") << "not json";
  const auto presets = LoadLevelPresets(folder);
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0]->ID(), "a");
  EXPECT_EQ(presets[1]->PuzzleReference(), "puzzles/b");
  RegisterLevelAssets(Assets(), presets);

  PuzzleResourcesManager good;
  auto ok = good.LoadAllResources(presets[1]);
  EXPECT_EQ(Finish(ok), Status::Succeeded);
  EXPECT_EQ(good.Puzzle()->maxZoom, 3);
  PuzzleResourcesManager bad;
  auto failed = bad.LoadAllResources(presets[0]);
  EXPECT_EQ(Finish(failed), Status::Failed);
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("a.json"), std::string::npos) << errors[0];
  std::filesystem::remove_all(folder);
}

}  // namespace
