/*
 * Runs a whole GameHost on the small showcase scene and checks what the driving side sees of it:
 * answers, screenshots, logged errors, clocks and advertisement results. Some tests speak through
 * a DriveSession, others call the host directly and look at its simulated device. Time moves only
 * when a test asks for it, by stepping frames or by passing time in the background or suspended,
 * so frame numbers and clock differences can be compared exactly or nearly so.
 */
#include "DriveProtocol.h"
#include "GameHost.h"
#include "app/Content.h"
#include "engine/log/Log.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "showcase/Showcase.h"

#include "testkit/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using drive::Json;

// Builds a setup that starts in the showcase scene. Log capture stays off unless a test is about
// the errors a step answers.
drive::HostSetup ShowcaseSetup(bool captureLog = false) {
  showcase::Register();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.firstScene = showcase::SceneName;
  setup.captureLog = captureLog;
  return setup;
}

// Returns the first object with that path, or null. The pointer leads into the given tree, so the
// caller must keep the tree in a variable for as long as it uses the result.
const Json* FindObject(const Json& tree, const std::string& path) {
  for (const auto& object : tree["objects"]) {
    if (object["path"] == path) return &object;
  }
  return nullptr;
}

TEST(GameHost, RunsTheShowcaseAndAnswersTheProtocol) {
  drive::GameHost host(ShowcaseSetup());
  drive::DriveSession session(host);
  EXPECT_EQ(session.Handle(Json{{"do", "step"}, {"frames", 3}}), (Json{{"frame", 3}, {"errors", Json::array()}}));
  // Frames are counted from the start of the host, not per request: 3 and then 2 more make 5.
  EXPECT_EQ(session.Handle(Json{{"do", "step"}, {"frames", 2}})["frame"], 5);

  const Json tree = session.Handle(Json{{"do", "tree"}});
  const Json* gem = FindObject(tree, "Gem");
  ASSERT_NE(gem, nullptr) << tree.dump();
  EXPECT_EQ((*gem)["components"], Json::array({"MeshRenderer"}));

  const Json stats = session.Handle(Json{{"do", "stats"}});
  EXPECT_GT(stats["objects"].get<int>(), 2);
  EXPECT_GT(stats["drawCalls"].get<int>(), 1);
  EXPECT_EQ(stats["framesDrawn"], 5);  // the gem turns: every frame differs

  // The showcase is a scene without levels, so the board has none to tell of and entering one is
  // refused.
  EXPECT_EQ(session.Handle(Json{{"do", "board"}}), (Json{{"level", nullptr}}));
  EXPECT_EQ(session.Handle(Json{{"do", "enter"}, {"level", 1}}), (Json{{"error", "no game loaded"}}));
  EXPECT_EQ(session.Handle(Json{{"do", "set"}, {"online", false}, {"now", "2027-01-02T08:30:00"}}), Json::object());
  // One request carried both settings, and the device must show both of them.
  EXPECT_FALSE(host.Device().Online());
  EXPECT_EQ(host.Device().Now(), drive::ParseLocalTime("2027-01-02T08:30:00"));
  EXPECT_EQ(session.Handle(Json{{"do", "calls"}}), (Json{{"calls", Json::array()}}));
}

TEST(GameHost, AShotIsTheFrameThroughTheRenderer) {
  drive::GameHost host(ShowcaseSetup());
  host.Step(10);
  // The process id keeps test processes that run at the same time from writing the same file.
  const auto file = std::filesystem::temp_directory_path() / ("glintora-shot-" + std::to_string(::getpid()) + ".png");
  host.Shot(file.string());
  EXPECT_GT(std::filesystem::file_size(file), 1000U);
  std::filesystem::remove(file);
  // A path that cannot be written must end in a DriveError, the kind the session turns into an
  // error answer.
  EXPECT_THROW(host.Shot("/nonexistent-folder/a.png"), drive::DriveError);
  const engine::Image image = host.Device().Capture();
  ASSERT_EQ(image.size, glm::ivec2(540, 1080));
  // The sky at a corner, the gem's lit faces at the centre of its quarter.
  const auto sky = image.At(5, 5);
  EXPECT_LT(sky[0], 40);
  EXPECT_GT(sky[2], sky[0]);
  // Samples every fourth pixel of the area, 55 rows by 60 columns or 3300 points, and asks for
  // more than 200 lit ones. That leaves room for the gem's turning and its darker faces.
  int lit = 0;
  for (int y = 300; y < 520; y += 4) {
    for (int x = 150; x < 390; x += 4) {
      const auto pixel = image.At(x, y);
      // The brightest channel decides, so a strongly coloured face counts as lit whatever its hue.
      lit += std::max({pixel[0], pixel[1], pixel[2]}) > 150 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 200);
}

TEST(GameHost, ADataFolderThatCannotBeMadeIsNamed) {
  const testkit::TempDir temp("host");
  // A plain file where a parent folder would have to be makes creating the data folder fail,
  // whatever rights the user has.
  std::ofstream(temp.Path() / "file") << "not a folder";
  drive::HostSetup setup = ShowcaseSetup();
  setup.app.options.dataDir = temp.Path() / "file" / "data";
  // Caught by hand because the message matters too: it has to name the folder.
  try {
    drive::GameHost host(setup);
    ADD_FAILURE() << "the game started without its data folder";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(),
                testing::HasSubstr("cannot create the data folder " + setup.app.options.dataDir.string()));
  }
}

TEST(GameHost, StepAnswersTheErrorsLoggedSinceTheLastStep) {
  drive::GameHost host(ShowcaseSetup(/*captureLog=*/true));
  // Takes away whatever was logged during start-up, so the next answer holds only this test's
  // lines.
  host.Step(1);
  engine::log::Error("first {}", 1);
  engine::log::Warning("not an error");
  EXPECT_EQ(host.Step(1)["errors"], Json::array({"first 1"}));
  // An answer empties the list, so the same error is not told twice.
  EXPECT_EQ(host.Step(1)["errors"], Json::array());
}

// A phone's time away: in the background the game hears the pause and then nothing until it is back;
// suspended it hears nothing at all; both clocks move on either way.
TEST(GameHost, TimePassesInTheBackgroundAndWhileSuspended) {
  drive::GameHost host(ShowcaseSetup());
  host.Step(1);
  std::vector<bool> heard;
  // Added after the first step, so nothing from start-up is heard.
  host.App().GetEngine().ApplicationPaused.Add([&heard](bool paused) { heard.push_back(paused); });
  const auto wall = host.Device().Now().utc;
  const double clock = host.Device().Seconds();
  // Going to the background costs one frame, in which the game hears the pause: frame 1 becomes 2.
  EXPECT_EQ(host.Background(3 * 3600)["frame"], 2);
  EXPECT_EQ(heard, std::vector<bool>{true});
  // The device is visible again as soon as Background returns, but the game hears of it only in
  // the next step.
  EXPECT_TRUE(host.Device().Visible());
  EXPECT_EQ(host.Device().Now().utc - wall, std::chrono::seconds(3 * 3600));
  host.Step(1);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  host.Suspend(150);
  // Suspending runs no frame, so the count stays at 3.
  EXPECT_EQ(host.Frame(), 3U);
  // Two frames ran since the clock was read, one inside Background and one stepped after it, hence
  // the 2/60 on top of the time away.
  EXPECT_NEAR(host.Device().Seconds() - clock, 3 * 3600 + 150 + 2.0 / 60, 1e-6);
  EXPECT_EQ(host.Device().Now().utc - wall, std::chrono::seconds(3 * 3600 + 150));
  host.Step(1);
  // Even the first step after a suspension brings no pause or resume.
  EXPECT_EQ(heard.size(), 2U);
}

TEST(GameHost, ReadsLocalTimesAndShortTypeNames) {
  EXPECT_TRUE(drive::ParseLocalTime("2026-12-26T12:00:00").has_value());
  // In turn: a month 13, a 30 February, a space for the T, an hour 24, a trailing zone letter and
  // an empty text.
  for (const char* bad : {"2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-12-26 12:00:00", "2026-12-26T24:00:00",
                          "2026-12-26T12:00:00Z", ""}) {
    EXPECT_FALSE(drive::ParseLocalTime(bad).has_value()) << bad;
  }
  EXPECT_EQ(drive::ShortTypeName(typeid(drive::GameHost)), "GameHost");
  // Only the namespaces in front of the type's own name go. Those inside the template arguments
  // stay, so cutting at the last "::" would be wrong.
  EXPECT_EQ(drive::ShortTypeName(typeid(std::string)),
            "basic_string<char, std::char_traits<char>, std::allocator<char> >");
}

}  // namespace

namespace {

// Plays one rewarded video for each outcome that can be set, then reads the list of calls, which
// gathers all three.
TEST(GameHost, AdvertisementsEndAsSetAndTheirCallsAreListed) {
  drive::GameHost host(ShowcaseSetup());
  drive::DriveSession session(host);
  using namespace Quarnel::Modules::MovasiSDK;
  auto* sdk = MovasiSdk::Instance();
  ASSERT_NE(sdk, nullptr);
  struct Case {
    const char* rewarded;
    bool earned;
  };
  for (const Case c : {Case{"earned", true}, Case{"skipped", false}, Case{"none", false}}) {
    ASSERT_EQ(session.Handle(Json{{"do", "set"}, {"rewarded", c.rewarded}}), Json::object());
    // Empty until the callback comes. An empty optional does not equal false, so an advertisement
    // that never reports back fails the test even where no reward is expected.
    std::optional<bool> result;
    sdk->ShowRewardedVideo("ad_hint", [&result](bool earned) { result = earned; });
    // 120 frames are two seconds of game time for the advertisement to end in.
    session.Handle(Json{{"do", "step"}, {"frames", 120}});
    EXPECT_EQ(result, c.earned) << c.rewarded;
  }
  // Each call carries its placement and outcome.
  const Json calls = session.Handle(Json{{"do", "calls"}})["calls"];
  for (const char* result : {"earned", "skipped", "none"}) {
    const Json expected{
        {"kind", "ad"}, {"name", "rewarded"}, {"fields", {{"placement", "ad_hint"}, {"result", result}}}};
    // Whole JSON values are compared, so an extra or missing field fails, and so does a call
    // listed twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), expected), 1) << result << " in " << calls.dump();
  }
}

}  // namespace
