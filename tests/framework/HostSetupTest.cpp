// The host of the offline game as the app starts it: the SDK, the settings' steps and, with a remote
// address, the web configuration against a loopback server.
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppVersion.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "modules/setup/HostSetup.h"
#include "modules/webremote/WebRemoteConfigInitializer.h"
#include "platform/desktop/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules;

// Engine time moves only when a test adds to seconds; the wall time stays at its default value.
class StepClock final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class HostSetupTest : public testing::Test {
 protected:
  HostSetupTest() {
    // The process id keeps test processes running at the same time from sharing, and deleting, one
    // another's content.
    content_ = std::filesystem::temp_directory_path() / ("glintora-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content_ / "strings");
    // Holds both keys, while the web answer holds only "style". That lets a test tell an
    // overridden value from one that fell through to this file.
    std::ofstream(content_ / "default-game-config.json") << R"({"style": "default", "hints_for_reward": 2})";
    std::ofstream(content_ / "strings" / "en.json") << "{}";
    std::filesystem::create_directories(content_ / "fonts");
    std::ofstream(content_ / "fonts" / "LocalizationSettings.json")
        << R"({"fontFallBack": "Regular", "fontFallBackBold": "Bold", "languageSettings": []})";
    // One request per connection, so no idle kept-alive connection holds up the server when it
    // stops.
    server_.set_keep_alive_max_count(1);
    server_.Get("/config", [this](const httplib::Request& /*request*/, httplib::Response& response) {
      ++requests_;
      response.set_content(R"({"style": "dark"})", "application/json");
    });
    // Binding to a free port before the thread starts means port_ is known by the time a test
    // builds its address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about two seconds until the server is listening, so that requests, or a stop
    // right after a short test, do not come too early.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The engine goes first, while the HTTP client and the server it may still be using exist.
  // Stopping the server makes the listening thread return, and the thread has to be joined before
  // its std::thread is destroyed. The content directory goes last.
  ~HostSetupTest() override {
    engine_.reset();
    server_.stop();
    thread_.join();
    std::filesystem::remove_all(content_);
  }
  // An empty address means that no web configuration step is created.
  HostSetupOptions Options(std::string remoteUrl = {}) {
    HostSetupOptions options;
    options.contentDir = content_;
    options.remoteUrl = std::move(remoteUrl);
    return options;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
  // Frames until `done` holds (bounded).
  template <class F>
  bool FramesUntil(F done) {
    // The limit is real time, as the answer comes over a real socket, while the engine's clock
    // gains a sixtieth of a second per round. The short sleep gives the server thread a chance to
    // run. On a time-out the final done() returns false and the caller's assertion fails.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      clock_.seconds += 1.0 / 60;
      engine_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Gives an empty string as long as the key has no value, so it can be polled while the
  // configuration is still loading.
  static std::string Style() {
    std::string style;
    AppHost::RemoteConfig()->TryGetValue("style", style);
    return style;
  }

  StepClock clock_;
  platform::CurlHttpClient http_;
  engine::MemoryFileSystem files_;
  // Declared after the clock, client and file system whose addresses it holds, so they exist
  // before it does.
  std::unique_ptr<engine::Engine> engine_ =
      std::make_unique<engine::Engine>(engine::Device{.clock = &clock_, .http = &http_, .files = &files_});
  std::filesystem::path content_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Atomic because the server's thread increments it while the test's thread reads it.
  std::atomic<int> requests_ = 0;
};

// Both sources define "style", and the web's "dark" has to replace the file's "default".
// "hints_for_reward" is missing from the web answer and so still comes out as the file's 2. The
// request count shows that the address was asked once.
TEST_F(HostSetupTest, WithARemoteAddressTheWebValuesWin) {
  SetUpHostServices(Options(Url()));
  auto initialize = AppHost::Initialize();
  ASSERT_TRUE(FramesUntil([&] { return initialize.IsDone(); }));
  EXPECT_TRUE(initialize.IsSucceeded());
  ASSERT_TRUE(FramesUntil([] { return Style() == "dark"; }));  // the web step answers before the SDK's
  int hints = 0;
  EXPECT_TRUE(AppHost::RemoteConfig()->TryGetValue("hints_for_reward", hints));  // from the SDK
  EXPECT_EQ(hints, 2);
  EXPECT_EQ(requests_, 1);
}

TEST_F(HostSetupTest, WithoutARemoteAddressNoRequestIsMade) {
  // With an address, the web configuration is asked with the game's one version.
  const auto withWeb = MakeAppHostSettings("https://config.example/", 0);
  // The web step stands first in the list, ahead of the SDK's. The cast borrows the pointer;
  // withWeb keeps the step alive.
  const auto* web = dynamic_cast<WebRemoteConfig::WebRemoteConfigInitializer*>(withWeb->initializers.at(0).get());
  ASSERT_NE(web, nullptr);
  EXPECT_STREQ(web->addressProvider.version.c_str(), AppVersion);
  const auto settings = MakeAppHostSettings("", 0);
  ASSERT_EQ(settings->initializers.size(), 1U);
  EXPECT_EQ(dynamic_cast<WebRemoteConfig::WebRemoteConfigInitializer*>(settings->initializers[0].get()), nullptr);
  SetUpHostServices(Options());
  auto initialize = AppHost::Initialize();
  ASSERT_TRUE(FramesUntil([&] { return initialize.IsDone(); }));
  // Thirty more frames after the initialization, to give a stray request the chance to show up in
  // the count.
  for (int i = 0; i < 30; ++i) engine_->Step();
  EXPECT_EQ(Style(), "default");
  EXPECT_EQ(requests_, 0);
}

// A refusal has to name the option or the file at fault, together with its value or path, so the
// texts are checked and not just the exception type. The cases run from the address through the
// configuration file to a content file that is first incomplete and then missing.
TEST_F(HostSetupTest, BadOptionsAreRefusedByName) {
  auto options = Options("ftp://127.0.0.1/config");
  try {
    SetUpHostServices(options);
    FAIL();
  } catch (const HostSetupError& error) {
    EXPECT_NE(std::string(error.what()).find("--remote-url ftp://127.0.0.1/config"), std::string::npos);
  }
  // Starts from fresh options, so the bad address cannot be what gets refused here.
  options = Options();
  options.configFile = (content_ / "missing.json").string();
  try {
    SetUpHostServices(options);
    FAIL();
  } catch (const HostSetupError& error) {
    EXPECT_NE(std::string(error.what()).find("--config " + options.configFile), std::string::npos);
  }
  const auto fonts = content_ / "fonts" / "LocalizationSettings.json";
  // The temporary stream truncates the file and closes at the end of this statement, so the setup
  // below reads the finished text.
  std::ofstream(fonts) << R"({"fontFallBack": "Regular"})";
  try {
    SetUpHostServices(Options());
    FAIL();
  } catch (const HostSetupError& error) {
    EXPECT_NE(std::string(error.what()).find(fonts.string() + ": the file has no \"fontFallBackBold\""),
              std::string::npos)
        << error.what();
  }
  // With the file gone the whole message is compared, which separates a missing file from the
  // incomplete one above.
  std::filesystem::remove(fonts);
  try {
    SetUpHostServices(Options());
    FAIL();
  } catch (const HostSetupError& error) {
    EXPECT_EQ(std::string(error.what()), "missing content file " + fonts.string());
  }
}

}  // namespace
