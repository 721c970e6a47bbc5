#include "app/Content.h"
#include "app/GameApp.h"
#include "app/InstanceLock.h"
#include "app/Options.h"
#include "modules/setup/HostSetup.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

TEST(Options, ScreenSizeAcceptsOnlyWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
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
  CLI::App cli2;
  app::AddOptions(cli2, options);
  const char* unknown[] = {"glintora", "--frobnicate"};
  EXPECT_THROW(cli2.parse(2, unknown), CLI::ParseError);
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() / ("glintora-lock-" + std::to_string(::getpid()));
  std::string error;
  auto first = app::InstanceLock::Acquire(dir, error);
  ASSERT_TRUE(first.has_value()) << error;
  auto second = app::InstanceLock::Acquire(dir, error);
  EXPECT_FALSE(second.has_value());
  EXPECT_NE(error.find("another copy"), std::string::npos);
  first.reset();
  EXPECT_TRUE(app::InstanceLock::Acquire(dir, error).has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(GameApp, ABadConfigFileStopsTheRunWithItsName) {
  const testkit::TempDir temp{"glintora-config"};
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {{"list.json", "[1, 2]"}, {"broken.json", "{\"is_"}};
  for (const auto& c : cases) {
    const auto file = temp.Path() / c.name;
    std::ofstream(file) << c.text;
    app::AppSetup setup;
    setup.options.configFile = file;
    setup.shareDir = app::FindShareDir();
    try {
      app::GameApp game(engine::Device{}, setup);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const Quarnel::Modules::HostSetupError& error) {
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
