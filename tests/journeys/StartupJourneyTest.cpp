// From a cold start to the first level and back again: the loading scene, the first playground, the
// install and opening analytics, and a restart on the same saves.
#include "GameJourney.h"

#include "testkit/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;

class StartupJourney : public GameJourney {};

TEST_F(StartupJourney, AFirstLaunchOpensTheOnboardingLevelAndSendsTheInstallOnce) {
  dataFolder = "fresh/data";  // made by the game, with its parent, and nothing logged about it
  Start();
  EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "version"));
  ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
  EXPECT_EQ(Board()["level"], "crystal");
  ASSERT_TRUE(StepUntil([&] { return Object("Loading").is_null(); }, 60)) << "the loading scene stays";
  const auto tracked = Calls("track");
  EXPECT_EQ(std::ranges::count(tracked, "app_install"), 1);
  EXPECT_EQ(std::ranges::count(tracked, "open_app"), 1);
  // Going to the background and coming back are reported too.
  host->Device().SetVisible(false);
  Step(3);
  host->Device().SetVisible(true);
  Step(3);
  EXPECT_EQ(Calls("track"), (std::vector<std::string>{"close_app", "open_app"}));
  // The first segment is one line between two stars.
  const Json board = Board();
  EXPECT_EQ(board["segment"], 0);
  ASSERT_EQ(board["missing"].size(), 1U);

  Start();  // the same saves
  ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
  EXPECT_EQ(std::ranges::count(Calls("track"), "app_install"), 0);
}

TEST_F(StartupJourney, TheOnboardingLevelCanBePlayedToItsLastTriangle) {
  Start("720x1280");
  ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
  ASSERT_TRUE(FinishLevel());
  EXPECT_EQ(Board()["trianglesLeft"], 0);
}

}  // namespace

namespace {

// A share folder like the game's, but whose level list cannot be read.
class BrokenContentJourney : public GameJourney {
 protected:
  BrokenContentJourney() : share("share") {
    namespace fs = std::filesystem;
    const fs::path real = app::FindShareDir();
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() != "content")
        fs::create_directory_symlink(entry.path(), share.Path() / entry.path().filename());
    }
    fs::create_directories(share.Path() / "content/levels");
    std::ofstream(share.Path() / "content/levels/levels.json") << "{\"availableLevels\": [";
  }
  testkit::TempDir share;
};

TEST_F(BrokenContentJourney, ThePlayerIsToldThatTheGameCannotStartAndTheLogSaysWhy) {
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = share.Path();
  setup.app.options.dataDir = data.Path();
  setup.captureLog = false;
  host = std::make_unique<drive::GameHost>(setup);
  Step(60);
  const auto errors = testkit::TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("levels.json"), std::string::npos) << errors.front();
  const Json message = Object("Loading/Sky/Message");
  ASSERT_TRUE(message.is_object());
  EXPECT_NE(message["text"].get<std::string>().find("could not start"), std::string::npos);
  EXPECT_TRUE(Board()["level"].is_null());
}

}  // namespace
