/*
 * Writes a small content folder to a temporary directory and checks the settings that
 * LoadGlobalSettings builds from it. With a levels.json manifest, scenes and challenge months
 * refer to the available levels by id; without one, the level list comes from the files in the
 * puzzles folder. The folders have to exist before Write is called, because an output stream does
 * not create directories and fails silently.
 */
#include "data/ContentLoader.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Quarnel::Pellion;

class ContentLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "content/levels");
    std::filesystem::create_directories(folder / "models");
    std::filesystem::create_directories(folder / "sounds");
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(folder / path) << text; }
  // Has to stay above folder: members are initialised in the order of declaration, and folder
  // copies its path.
  testkit::TempDir temp{"glintora-content"};
  std::filesystem::path folder = temp.Path();
};

TEST_F(ContentLoaderTest, ReadsAssetsMonthsScenesProgressionAndSounds) {
  // Some references are left open on purpose: models/sun.json is named but not written, and "pig"
  // is in the farm's sequence without being an available level.
  Write(
      "content/levels/levels.json",
      R"({"availableLevels":[{"id":"crystal","displayedName":"Crystal","hintText":"A gem","puzzle":"puzzles/crystal.json",)"
      R"("model":"models/crystal.json","isRealistic":false,"type":"Default"},{"id":"d-2026-10-01","puzzle":"puzzles/sun.json",)"
      R"("model":"models/sun.json","type":"Daily"},{"id":"cow","type":"Scene"}],)"
      R"("tutorialLevels":[{"id":"crystal","puzzle":"puzzles/crystal.tutorial.json","type":"Tutorial"}],)"
      R"("sceneDioramaDescriptors":[{"id":"farm","sequence":["cow","pig"]}],"dailyChallengeTutorialLevelId":"sun"})");
  // The month file stores its start as a tick count, so the number is computed here and read back
  // as an ISO date below.
  const auto begin = DateTime::FromParts(2026, 10, 1, 0, 0, 0, DateTime::Kind::Unspecified).Ticks();
  Write("content/levels/daily_challenges.json",
        R"([{"id":0,"beginDate":)" + std::to_string(begin) + R"(,"levels":["d-2026-10-01"]}])");
  Write("content/levels/levels_progression.json", R"({"name":"main","blocks":[]})");
  Write("models/crystal.json", "{}");
  // Four letters are enough, since the sound is looked up by the file name without its extension
  // and its audio is not checked.
  Write("sounds/click.wav", "RIFF");

  const auto settings = LoadGlobalSettings(folder);
  const auto& content = settings->Content();
  ASSERT_EQ(content.AvailableLevels().size(), 3u);
  const auto& crystal = *content.AvailableLevels()[0];
  EXPECT_EQ(crystal.HintText(), "A gem");
  // The reference drops the last extension alone, so "puzzles/crystal.tutorial.json" becomes
  // "puzzles/crystal.tutorial" further down.
  EXPECT_EQ(crystal.PuzzleReference(), "puzzles/crystal");
  EXPECT_TRUE(crystal.ContainsModel());
  EXPECT_FALSE(content.AvailableLevels()[1]->ContainsModel());  // its model file is missing
  EXPECT_EQ(content.AvailableLevels()[1]->Type(), LevelType::Daily);
  EXPECT_EQ(content.TutorialLevels()[0]->PuzzleReference(), "puzzles/crystal.tutorial");

  ASSERT_EQ(content.DailyChallenges().size(), 1u);
  EXPECT_EQ(content.DailyChallenges()[0]->BeginDate().ToIso(), "2026-10-01T00:00:00");
  EXPECT_TRUE(content.DailyChallenges()[0]->IsContainsId("d-2026-10-01"));
  ASSERT_EQ(content.SceneDioramaDescriptors().size(), 1u);
  // An id without an asset keeps its slot as a null entry, so later positions do not shift, and
  // code that walks a sequence has to check for null.
  EXPECT_EQ(content.SceneDioramaDescriptors()[0]->Sequence()[0]->ID(), "cow");
  EXPECT_EQ(content.SceneDioramaDescriptors()[0]->Sequence()[1], nullptr);  // no asset for "pig"
  EXPECT_EQ(content.DailyChallengeTutorialLevelId(), "sun");
  EXPECT_EQ(content.defaultLevelsProgression.at("name"), "main");
  ASSERT_EQ(settings->Sounds().availableSounds.size(), 1u);
  EXPECT_NE(settings->Sounds().GetSound("click"), nullptr);
}

TEST_F(ContentLoaderTest, ABrokenFileIsNamedAndAFolderWithoutAManifestListsItsPuzzles) {
  // The level has a type but no id, which stops the whole load instead of skipping that entry.
  Write("content/levels/levels.json", R"({"availableLevels":[{"type":"Default"}]})");
  try {
    LoadGlobalSettings(folder);
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("glintora-content"), std::string::npos) << error.what();
  }
  std::filesystem::remove(folder / "content/levels/levels.json");
  std::filesystem::create_directories(folder / "puzzles");
  // Written out of order to show that the listing is sorted: a comes first. The tutorial file is
  // not counted as a level, so three files give two.
  Write("puzzles/b.json", "{}");
  Write("puzzles/a.json", "{}");
  Write("puzzles/a.tutorial.json", "{}");
  const auto settings = LoadGlobalSettings(folder);
  ASSERT_EQ(settings->Content().AvailableLevels().size(), 2u);
  EXPECT_EQ(settings->Content().AvailableLevels()[0]->ID(), "a");
}

}  // namespace
