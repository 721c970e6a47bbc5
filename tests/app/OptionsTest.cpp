/*
 * Tests how the application starts and runs: parsing its command line, locking its data folder,
 * refusing bad config files, pausing with its window and drawing its canvases. The option and lock
 * tests call those parts directly, while the GameApp tests build a whole application on a device
 * that has only the services they need. Small fake displays, clocks and renderers let a test
 * change the window or time between steps and look at what was drawn.
 */
#include "app/Content.h"
#include "app/GameApp.h"
#include "app/InstanceLock.h"
#include "app/Options.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/RenderDevice.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/host/AppHostSettings.h"
#include "modules/setup/HostSetup.h"
#include "testkit/TempDir.h"
#include "testkit/WriteRights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(Options, ScreenSizeAcceptsOnlyWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  // Both sides must be present, positive and within a limit that 99999 exceeds; the separator is a
  // small "x", and nothing may follow the height.
  const Case cases[] = {{"540x1080", true, 540, 1080}, {"1x1", true, 1, 1},       {"540x", false, 0, 0},
                        {"x1080", false, 0, 0},        {"540X1080", false, 0, 0}, {"540x1080x2", false, 0, 0},
                        {"-5x10", false, 0, 0},        {"0x10", false, 0, 0},     {"99999x10", false, 0, 0}};
  for (const auto& c : cases) {
    auto size = app::ParseScreenSize(c.text);
    ASSERT_EQ(size.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(size->width, c.w);
      EXPECT_EQ(size->height, c.h);
    }
  }
}

TEST(Options, UnknownOptionAndBadSizeAreRefused) {
  app::Options options;
  CLI::App cli;
  app::AddOptions(cli, options);
  const char* bad[] = {"glintora", "--size", "big"};
  EXPECT_THROW(cli.parse(3, bad), CLI::ParseError);
  // A fresh parser, so that the unknown option is judged apart from the failed parse above.
  CLI::App cli2;
  app::AddOptions(cli2, options);
  const char* unknown[] = {"glintora", "--frobnicate"};
  EXPECT_THROW(cli2.parse(2, unknown), CLI::ParseError);
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefused) {
  // The process id keeps test processes that run at the same time from locking each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("glintora-lock-" + std::to_string(::getpid()));
  std::string error;
  auto first = app::InstanceLock::Acquire(dir, error);
  ASSERT_TRUE(first.has_value()) << error;
  auto second = app::InstanceLock::Acquire(dir, error);
  EXPECT_FALSE(second.has_value());
  EXPECT_NE(error.find("another copy"), std::string::npos);
  // Destroying the lock releases it. The next line takes the folder again with a temporary, which
  // is gone before the folder is removed.
  first.reset();
  EXPECT_TRUE(app::InstanceLock::Acquire(dir, error).has_value());
  std::filesystem::remove_all(dir);
}

// Run in a child process, which may give up root's rights for good.
[[noreturn]] void LockReadOnlyFolder(const std::filesystem::path& dir) {
  // Root may write despite the folder's permission bits, so the read-only case can only be seen
  // without its rights.
  if (!testkit::GiveUpRootRights()) std::_Exit(2);
  std::string error;
  const auto lock = app::InstanceLock::Acquire(dir, error);
  if (!lock) std::fprintf(stderr, "%s\n", error.c_str());
  // Exit codes: 0 for a lock without writing, 1 for no lock, 2 for rights that could not be given
  // up, 3 for a lock that claims to be writable. std::_Exit skips the destructors and exit
  // handlers that the child inherited from the test program.
  std::_Exit(!lock ? 1 : (lock->Writable() ? 3 : 0));
}

TEST(InstanceLock, AFolderThatCannotBeWrittenToIsTakenForPlayWithoutSaving) {
  const testkit::TempDir temp{"glintora-lock-readonly"};
  testkit::MakeReadOnly(temp.Path());
  // The child alone gives up its rights; this process keeps them for the rest of the test.
  EXPECT_EXIT(LockReadOnlyFolder(temp.Path()), ::testing::ExitedWithCode(0), "");
  // Restores the folder so that the same path can now give a writable lock, which shows that the
  // result follows the folder's permissions.
  testkit::MakeWritable(temp.Path());
  std::string error;
  const auto lock = app::InstanceLock::Acquire(temp.Path(), error);
  ASSERT_TRUE(lock.has_value()) << error;
  EXPECT_TRUE(lock->Writable());
}

}  // namespace

namespace {

// The framework's own lines are off unless a developer names their modules; the mask reaches the host.
TEST(GameApp, TheLogModulesOptionTurnsTheFrameworksOwnLinesOn) {
  // The names are joined into one bit mask: 36 is 32 + 4. An unknown name or an empty text gives
  // no mask at all rather than 0.
  EXPECT_EQ(app::ParseLogModules("remoteconfig,analytics"), 36);
  EXPECT_EQ(app::ParseLogModules("all"), 239);
  EXPECT_EQ(app::ParseLogModules("remote"), std::nullopt);
  EXPECT_EQ(app::ParseLogModules(""), std::nullopt);

  app::AppSetup setup;
  CLI::App cli;
  app::AddOptions(cli, setup.options);
  const char* args[] = {"glintora", "--log-modules", "remoteconfig"};
  cli.parse(3, args);
  setup.shareDir = app::FindShareDir();
  {
    // The comparison run without the option. Its block ends before the second application is
    // built, since Find() takes no argument to say whose settings are meant.
    const app::GameApp plain(engine::Device{}, app::AppSetup{.shareDir = app::FindShareDir()});
    EXPECT_FALSE(Quarnel::Foundation::AppHostSettings::Find()->IsModuleLoggingEnabled(
        Quarnel::Foundation::LoggingModules::RemoteConfig));
  }
  const app::GameApp game(engine::Device{}, setup);
  const auto* settings = Quarnel::Foundation::AppHostSettings::Find();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->IsModuleLoggingEnabled(Quarnel::Foundation::LoggingModules::RemoteConfig));
  EXPECT_FALSE(settings->IsModuleLoggingEnabled(Quarnel::Foundation::LoggingModules::Analytics));
  // The wrong name is already refused while the command line is parsed, before an application is
  // built.
  const char* bad[] = {"glintora", "--log-modules", "everything"};
  EXPECT_THROW(cli.parse(3, bad), CLI::ValidationError);
}

TEST(GameApp, ABadConfigFileStopsTheRunWithItsName) {
  const testkit::TempDir temp{"glintora-config"};
  struct Case {
    const char* name;
    const char* text;
  };
  // One file is valid JSON but not an object; the other breaks off inside a string.
  const Case cases[] = {{"list.json", "[1, 2]"}, {"broken.json", "{\"is_"}};
  for (const auto& c : cases) {
    const auto file = temp.Path() / c.name;
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before GameApp reads it.
    std::ofstream(file) << c.text;
    app::AppSetup setup;
    setup.options.configFile = file;
    setup.shareDir = app::FindShareDir();
    try {
      app::GameApp game(engine::Device{}, setup);
      // Reached only if the constructor did not throw. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const Quarnel::Modules::HostSetupError& error) {
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
  }
}

}  // namespace

namespace {

struct WindowDisplay : engine::Display {
  glm::ivec2 Size() const override { return {540, 1080}; }
  float Dpi() const override { return 0; }
  engine::PixelRect SafeArea() const override { return {{0, 0}, {540, 1080}}; }
  bool Visible() const override { return visible; }
  bool visible = true;
};

struct StepClock : engine::Clock {
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

TEST(GameApp, AHiddenWindowPausesTheRunAndShowingItResumes) {
  WindowDisplay display;
  StepClock clock;
  app::AppSetup setup;
  setup.shareDir = app::FindShareDir();
  app::GameApp game(engine::Device{.clock = &clock, .display = &display}, setup);
  std::vector<bool> heard;
  game.GetEngine().ApplicationPaused.Add([&heard](bool paused) { heard.push_back(paused); });
  // Moves the time on by 0.1 s before each step, so no frame has a length of zero.
  auto frame = [&] {
    clock.seconds += 0.1;
    game.Step();
  };
  frame();
  display.visible = false;
  frame();
  EXPECT_TRUE(game.GetEngine().IsPaused());
  display.visible = true;
  frame();
  EXPECT_FALSE(game.GetEngine().IsPaused());
  // Three frames but two signals: only a change of visibility is announced, and the first frame,
  // already visible, announces nothing.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

// Keeps a copy of the latest draw list, so a test can examine it after the step; each Draw
// replaces the one before.
struct RecordingRender : engine::RenderDevice {
  std::uint32_t Draw(const engine::DrawList& list) override {
    last = list;
    return list.DrawCallCount();
  }
  engine::DrawList last;
};

TEST(GameApp, EachCanvasIsDrawnOnceOverTheSky) {
  WindowDisplay display;
  StepClock clock;
  RecordingRender render;
  app::AppSetup setup;
  setup.shareDir = app::FindShareDir();
  app::GameApp game(engine::Device{.clock = &clock, .display = &display, .render = &render}, setup);
  engine::Node* root = engine::Node::Create("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  engine::ui::kit::Fill(*root, "Card").GetNode().AddComponent<engine::ui::Image>();
  clock.seconds += 0.1;
  game.Step();

  const auto& passes = render.last.passes;
  // Guards the front() calls below, which need at least one pass.
  ASSERT_FALSE(passes.empty());
  // The first pass only clears the screen to a colour, the sky, and holds no batches of its own.
  EXPECT_TRUE(passes.front().clearColor.has_value());
  EXPECT_TRUE(passes.front().batches.empty());
  // The card's one batch is in one pass, not once more over it.
  EXPECT_EQ(std::ranges::count_if(passes, [](const engine::CameraPass& pass) { return !pass.batches.empty(); }), 1);
  // The total over the whole list: the line above would still accept one pass that held the card
  // twice.
  EXPECT_EQ(render.last.BatchCount(), 1U);
}

}  // namespace
