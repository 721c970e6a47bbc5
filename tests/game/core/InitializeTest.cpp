/*
 * Takes Director through configuration and Initialize on an in-memory disk and a fake remote
 * config, then checks what it exposes. Start installs the remote values, sets the data folder and
 * configures settings with a one-level shipped progression, so it has to run before Initialize.
 * What a test passes to Start decides the outcome: a key that is there overrides the built-in or
 * saved value, and an absent one leaves it alone.
 */
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/StylesManager.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/assets/Assets.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/host/AppHost.h"

#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

class InitializeTest : public testkit::HostFixture {
 protected:
  void TearDown() override {
    // Director's state is static and outlives a test, so it is reset first, while the engine run
    // and the base fixture still exist.
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  void Start(nlohmann::json remoteValues) {
    Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>(std::move(remoteValues)));
    Configure();
    Director::SetDataFolder(disk);
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.defaultLevelsProgression =
        nlohmann::json::parse(R"({"blocks":[{"levels":[{"id":"a"}]}]})");
    // r1 and r2 have presets but are not in the shipped progression, so they can enter the level
    // count through a remote progression alone.
    settings->contentSettings.availableLevels = {contenttest::Preset("a"), contenttest::Preset("r1"),
                                                 contenttest::Preset("r2")};
    Director::ConfigureAsync(settings).Result();
  }
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  // The screen stack belongs to a run of the engine.
  std::unique_ptr<engine::Engine> run = std::make_unique<engine::Engine>();
};

TEST_F(InitializeTest, RefusesToRunBeforeTheSettingsAreSet) {
  try {
    Director::Initialize();
    ADD_FAILURE();
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Director isn't configured!");
  }
  EXPECT_EQ(Director::Content(), nullptr);
}

TEST_F(InitializeTest, WithoutARemoteStyleTheSavedOneStaysAndNothingIsSaved) {
  // The progression arrives as JSON text inside a JSON value. Its one block holds r1 and r2, hence
  // the count of 2 below, where the shipped progression would give 1.
  Start({{"levels_progression", R"({"blocks":[{"levels":[{"id":"r1"},{"id":"r2"}]}]})"}});
  // The budget is still zero here, which shows that the later value comes from Initialize and not
  // from Start.
  EXPECT_EQ(engine::Assets::Current().MemoryBudget(), 0U);
  Director::Initialize();
  EXPECT_EQ(Director::State(), DirectorState::Initialized);
  EXPECT_EQ(engine::Assets::Current().MemoryBudget(), 5120U * 1024);  // the loaded puzzles' and models' budget
  EXPECT_EQ(Director::Content()->LevelsCount(), 2);
  EXPECT_NE(Director::Sounds(), nullptr);
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "default");
  EXPECT_FALSE(disk->Exists("Saves/generalData"));
  EXPECT_EQ(Director::Notifications(), nullptr);  // the switch is absent
  EXPECT_NE(Director::DeviceInfo(), nullptr);
  EXPECT_NE(Director::UI(), nullptr);
}

TEST_F(InitializeTest, ARemoteStyleIsAppliedAndSaved) {
  Start({{"style", "dark"}});
  testkit::Logged().clear();  // the missing remote progression's warning
  Director::Initialize();
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "dark");
  EXPECT_TRUE(disk->Exists("Saves/generalData"));
  EXPECT_EQ(Director::Content()->GetLevelConfig(0)->ID(), "a");  // the shipped progression
}

}  // namespace
