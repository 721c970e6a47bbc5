// From a cold start to the first level and back again: the loading scene, the first playground, the
// install analytics, and a restart on the same saves.
#include "GameJourney.h"

#include <algorithm>

namespace {

using journey::GameJourney;
using journey::Json;

class StartupJourney : public GameJourney {};

TEST_F(StartupJourney, AFirstLaunchOpensTheOnboardingLevelAndSendsTheInstallOnce) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
  EXPECT_EQ(Board()["level"], "crystal");
  ASSERT_TRUE(StepUntil([&] { return Object("Loading").is_null(); }, 60)) << "the loading scene stays";
  const auto tracked = Calls("track");
  EXPECT_EQ(std::ranges::count(tracked, "app_install"), 1);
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
