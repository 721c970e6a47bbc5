// What the game asks of the tutorial before it decides what to show, from the saved counters and the
// catalogue, as a player goes from a fresh install through the first two levels.
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/Engine.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/host/AppHost.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialController.h"

#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

// Runs the tutorial's yes/no queries and level lookups against a Director set up over an in-memory
// disk and a two-level catalogue. SetUp puts the remote config, data folder and settings in place
// before Initialize, and the tests then read the tutorial through Director. Counters() reaches the
// inventory held by that same Director, so a completion recorded there changes the next query's
// answer with no frame or reload between.
class TutorialQueries : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>());
    Configure();
    Director::SetDataFolder(disk);
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.defaultLevelsProgression =
        nlohmann::json::parse(R"({"blocks":[{"levels":[{"id":"first"},{"id":"second"}]}]})");
    settings->contentSettings.availableLevels = {contenttest::Preset("first"), contenttest::Preset("second")};
    // Only "first" is listed here, while the catalogue has both levels; the lookups of "second"
    // depend on that difference.
    settings->contentSettings.tutorialLevels = {tutorialFirst};
    Director::ConfigureAsync(settings).Result();
    Director::Initialize();
    testkit::TakeErrors();
    testkit::Logged().clear();  // the missing remote progression's warning
  }
  void TearDown() override {
    // Director lets go of its state while the engine still exists; the base fixture is torn down
    // last.
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  TutorialSaveData& Counters() { return Director::Inventory()->Tutorial(); }

  // Kept so that tests can compare pointers: the catalogue's "first" comes from a separate Preset
  // call.
  std::shared_ptr<const LevelPreset> tutorialFirst = contenttest::Preset("first");
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  std::unique_ptr<engine::Engine> run = std::make_unique<engine::Engine>();
};

TEST_F(TutorialQueries, FollowTheCountersFromAFreshInstallToTheMainTutorialsEnd) {
  const auto& tutorial = *Director::Tutorial();
  EXPECT_TRUE(tutorial.IsOnboardingRequired());
  EXPECT_FALSE(tutorial.IsTextHintAvailable());
  EXPECT_FALSE(tutorial.IsMainTutorialComplete());
  EXPECT_TRUE(tutorial.IsTutorialLevelAvailable("first"));
  EXPECT_FALSE(tutorial.IsTutorialLevelAvailable("second"));

  Counters().Complete(TutorialType::Onboarding);
  EXPECT_FALSE(tutorial.IsOnboardingRequired());
  EXPECT_TRUE(tutorial.IsTextHintAvailable());
  EXPECT_FALSE(tutorial.IsMainTutorialComplete());
  EXPECT_FALSE(tutorial.IsTutorialLevelAvailable("first"));

  // Onboarding alone left the main tutorial open; it takes Collection as well.
  Counters().Complete(TutorialType::Collection);
  EXPECT_TRUE(tutorial.IsMainTutorialComplete());
}

TEST_F(TutorialQueries, PresetsAndIndicesComeFromTheTutorialLevelsThenTheCatalogue) {
  const auto& tutorial = *Director::Tutorial();
  EXPECT_EQ(tutorial.GetOnboardingLevelPreset(), tutorialFirst);
  EXPECT_EQ(tutorial.GetTutorialLevelPreset("first"), tutorialFirst);
  // "second" is not a tutorial level, so the catalogue's own preset is expected.
  EXPECT_EQ(tutorial.GetTutorialLevelPreset("second"), Director::Content()->GetLevelPreset("second"));
  EXPECT_EQ(tutorial.GetTutorialLevelPreset("unknown"), nullptr);
  EXPECT_EQ(tutorial.GetTutorialLevelIndex("first"), 0);
  // The tutorial list has only index 0, so 1 is the level's place in the catalogue's order.
  EXPECT_EQ(tutorial.GetTutorialLevelIndex("second"), 1);
  EXPECT_EQ(tutorial.GetTutorialLevelIndex("unknown"), -1);
}

}  // namespace
