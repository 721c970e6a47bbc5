// The web remote configuration against a real HTTP server on the loopback interface.
#include "engine/io/Base64.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/Utf16.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/networking/SimpleAddressProvider.h"
#include "foundation/remoteconfig/RemoteConfigValueUpdatedEvent.h"
#include "framework/HostFixture.h"
#include "modules/webremote/WebRemoteConfigService.h"
#include "platform/desktop/CurlHttpClient.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules::WebRemoteConfig;

// Serves one answer (status and body) at /config on 127.0.0.1, from its own thread.
class LoopbackServer {
 public:
  // The port is bound before the thread starts, so Url() is valid as soon as construction ends.
  // The wait, at most 2000 naps of 1 ms, lets the listen loop start before a test sends a request
  // or calls Stop.
  LoopbackServer() {
    server_.Get("/config", [this](const httplib::Request& /*request*/, httplib::Response& response) {
      // The lock is held through the delay, so requests are answered one at a time, and Answer and
      // Requests block while a slow answer is pending.
      const std::scoped_lock lock{mutex_};
      ++requests_;
      if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
      response.status = status_;
      response.set_content(body_, "application/json");
    });
    server_.set_keep_alive_max_count(1);  // so that stopping does not wait for idle connections
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() { Stop(); }
  // Runs twice when a test stops the server itself, since the destructor calls it again;
  // joinable() keeps the second call from joining a finished thread. The join also has to come
  // before the members the handler uses are destroyed.
  void Stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // The answer stays in force for all later requests until the next call.
  void Answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
    const std::scoped_lock lock{mutex_};
    status_ = status;
    body_ = std::move(body);
    delay_ = delay;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
  int Requests() {
    const std::scoped_lock lock{mutex_};
    return requests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  int port_ = 0;
  int status_ = 200;
  std::string body_ = "{}";
  std::chrono::milliseconds delay_{0};
  int requests_ = 0;
};

class WebRemoteConfigTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Configure();
    EventBusExtension::SubscribeAssignable<RemoteConfigValueUpdatedEvent>(*AppHost::EventBus(), this,
                                                                          &WebRemoteConfigTest::OnUpdated);
  }
  // Keeps keys in the order of their events, duplicates included, so tests can check both order
  // and count.
  void OnUpdated(const RemoteConfigValueUpdatedEvent& event) { updated.push_back(event.Key); }

  // Builds a service and loads its cache at once, so a second Make on the same files acts as a
  // restart of the game. The service gets raw pointers to the client and the file system, which
  // therefore have to outlive it.
  std::shared_ptr<WebRemoteConfigService> Make(WebRemoteConfigSettings settings = {},
                                               engine::FileSystem* fs = nullptr) {
    auto service = std::make_shared<WebRemoteConfigService>(server.Url(), std::move(settings), &http,
                                                            fs != nullptr ? fs : files.get());
    service->Load();
    return service;
  }
  // Runs frames until the fetch has ended (bounded).
  void Drive(engine::Task<>& task) {
    // The fetch moves on only when ResumeWaiting runs, so this loop plays the part of the frame
    // loop; the naps leave time for the network. After 10 seconds it gives up, so a stuck fetch
    // fails the test instead of hanging it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
      scheduler.ResumeWaiting();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsDone()) << "the fetch did not end";
  }
  // The answer is set before the fetch starts, so the request cannot meet the previous one.
  void FetchWith(WebRemoteConfigService& service, int status, std::string body) {
    server.Answer(status, std::move(body));
    auto fetch = service.Fetch();
    Drive(fetch);
  }
  // A failed read is recorded and the test goes on with whatever TryGetValue left in the value.
  template <class T>
  T Read(WebRemoteConfigService& service, std::string_view key) {
    T value{};
    EXPECT_TRUE(service.TryGetValue(key, value)) << key;
    return value;
  }

  // Members are destroyed in reverse order, so the server outlives the HTTP client.
  LoopbackServer server;
  platform::CurlHttpClient http;
  std::shared_ptr<engine::MemoryFileSystem> files = std::make_shared<engine::MemoryFileSystem>();
  std::vector<std::string> updated;
};

TEST_F(WebRemoteConfigTest, AFetchedValueSurvivesARestartWithTheServerDown) {
  auto service = Make();
  FetchWith(*service, 200, R"({"style": "dark", "hints_for_reward": 5})");
  EXPECT_EQ(Read<std::string>(*service, "style"), "dark");
  // The answer lists style first, but JSON objects here keep their keys sorted, so the events and
  // the cached text below follow key order.
  EXPECT_EQ(updated, (std::vector<std::string>{"hints_for_reward", "style"}));

  // The cache is Base64 of UTF-16LE JSON.
  const auto decoded = engine::Base64Decode(files->Read("wrc-remote"));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(engine::Utf16LeToUtf8(*decoded), R"({"hints_for_reward":5,"style":"dark"})");

  // With the server down, the restarted service can get its values only from the cache, and the
  // failed fetch must not drop them.
  server.Stop();
  auto restarted = Make();
  auto fetch = restarted->Fetch();
  Drive(fetch);
  EXPECT_EQ(Read<std::string>(*restarted, "style"), "dark");
  EXPECT_EQ(Read<int>(*restarted, "hints_for_reward"), 5);
  EXPECT_TRUE(testkit::LoggedContains("[WebRemoteConfig] request to"));
}

TEST_F(WebRemoteConfigTest, EveryWrittenKeyIsAnnouncedAndOldKeysStay) {
  auto service = Make();
  FetchWith(*service, 200, R"({"style": "default", "old": 1})");
  updated.clear();
  FetchWith(*service, 200, R"({"style": "dark"})");
  FetchWith(*service, 200, R"({"style": "dark"})");
  // Both later fetches announce style, though the second brings the same value again: writing
  // counts, not changing. The key old is absent from those answers and still survives, so an
  // answer is merged into the stored values.
  EXPECT_EQ(updated, (std::vector<std::string>{"style", "style"}));
  EXPECT_EQ(Read<int>(*service, "old"), 1);
}

TEST_F(WebRemoteConfigTest, BadAnswersChangeNothing) {
  auto service = Make();
  FetchWith(*service, 200, R"({"style": "dark"})");
  const auto cache = files->Read("wrc-remote");
  updated.clear();
  // Well-formed but 100000 levels deep, so it has to be refused for its depth; code that recursed
  // once per level could exhaust the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Valid JSON too, so only its size can rule it out: the text is 10 characters over the limit
  // before the 9 characters around it are counted.
  const std::string huge = R"({"x": ")" + std::string(WebRemoteConfigService::kMaxAnswerBytes + 10, 'a') + "\"}";
  struct Case {
    int status;
    std::string body;
    bool logsError;
  };
  // A failed status or an oversized body logs no error. A body that arrives but is not a usable
  // object does: an array, a missing closing brace, or excessive nesting.
  for (const auto& [status, body, logsError] : std::vector<Case>{{500, R"({"style": "x"})", false},
                                                                 {404, "", false},
                                                                 {200, "[1, 2]", true},
                                                                 {200, R"({"style": "x")", true},
                                                                 {200, "{\"a\":" + deep + "}", true},
                                                                 {200, huge, false}}) {
    SCOPED_TRACE(status);
    FetchWith(*service, status, body);
    EXPECT_EQ(testkit::TakeErrors().size(), logsError ? 1U : 0U);
  }
  EXPECT_TRUE(updated.empty());
  EXPECT_EQ(Read<std::string>(*service, "style"), "dark");
  EXPECT_EQ(files->Read("wrc-remote"), cache);
}

TEST_F(WebRemoteConfigTest, ASlowServerTimesOutWithoutBlockingAFrame) {
  WebRemoteConfigSettings settings;
  settings.timeout = 1;
  auto service = Make(settings);
  // The delay has to outlast the timeout, or the value would arrive and the last check would fail.
  server.Answer(200, R"({"style": "dark"})", std::chrono::milliseconds(1500));
  auto fetch = service->Fetch();
  const auto start = std::chrono::steady_clock::now();
  scheduler.ResumeWaiting();
  // The answer takes 1500 ms, so a frame that waited for the network would go far past 200 ms.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  Drive(fetch);
  std::string style;
  EXPECT_FALSE(service->TryGetValue("style", style));
}

TEST_F(WebRemoteConfigTest, ADamagedCacheIsLoggedAndStartsEmpty) {
  // Each text breaks a different decoding step: the Base64, the UTF-16 (a single byte is half a
  // unit), the root type (an array) and the JSON syntax (cut off after the colon).
  for (const std::string& damage : std::vector<std::string>{"not base64 !", engine::Base64Encode("\x01"),
                                                            engine::Base64Encode(engine::Utf8ToUtf16Le("[1]")),
                                                            engine::Base64Encode(engine::Utf8ToUtf16Le("{\"a\":"))}) {
    // Written before Make, because Make already loads the cache.
    files->Write("wrc-remote", damage);
    auto service = Make();
    EXPECT_EQ(testkit::TakeErrors().size(), 1U);
    EXPECT_EQ(service->JsonData(), nlohmann::json::object());
  }
}

TEST_F(WebRemoteConfigTest, DefaultEntriesAreStoredOnFirstReadAndLockedWhenAsked) {
  for (const auto lock : {WebRemoteEntryUpdateType::LockOnFirstCall, WebRemoteEntryUpdateType::WhenAvailable}) {
    SCOPED_TRACE(static_cast<int>(lock));
    // A fresh store for each mode, so that no value or lock from the previous round is loaded.
    files = std::make_shared<engine::MemoryFileSystem>();
    WebRemoteConfigSettings settings;
    settings.defaultValues = {{"hints_for_reward", "2", lock}};
    auto service = Make(settings);
    // This read has to come before the fetch: it is the first call that locks the default. The
    // fetch then offers 5, and the locked entry stays 2 while the other becomes 5.
    EXPECT_EQ(Read<int>(*service, "hints_for_reward"), 2);
    FetchWith(*service, 200, R"({"hints_for_reward": 5})");
    const int expected = lock == WebRemoteEntryUpdateType::LockOnFirstCall ? 2 : 5;
    EXPECT_EQ(Read<int>(*service, "hints_for_reward"), expected);
    auto restarted = Make(settings);
    // Nothing is read between the restart and this fetch, so a lock can hold only if it was saved
    // with the cache.
    FetchWith(*restarted, 200, R"({"hints_for_reward": 5})");
    EXPECT_EQ(Read<int>(*restarted, "hints_for_reward"), expected);
  }
}

TEST_F(WebRemoteConfigTest, ValuesConvertByTheRequestedType) {
  WebRemoteConfigSettings settings;
  settings.defaultValues = {{"is_scenes_available", "true"}, {"screen", "\"V3\""}, {"list", "[\"a\",\"b\"]"}};
  auto service = Make(settings);
  FetchWith(*service, 200,
            R"({"is_scenes_available": "yes", "n": "12", "flag": 1, "map": "{\"forest\": 3}", "name": 7,
                "delay": 800.0, "half": 2.5, "huge": 1e12})");
  EXPECT_TRUE(Read<bool>(*service, "is_scenes_available"));  // "yes" does not convert: the default answers
  // The default's text has also replaced the fetched "yes" in the stored data.
  EXPECT_EQ(service->JsonData()["is_scenes_available"], "true");
  EXPECT_EQ(Read<int>(*service, "n"), 12);
  EXPECT_EQ(Read<int>(*service, "delay"), 800);
  // Fractions are cut off, so 2.5 gives 2, while 1e12 below is beyond the range of int and is
  // refused instead of wrapping.
  EXPECT_EQ(Read<int>(*service, "half"), 2);
  int huge = 0;
  EXPECT_FALSE(service->TryGetValue("huge", huge));
  EXPECT_TRUE(Read<bool>(*service, "flag"));
  // The fetched value is a string that itself holds JSON, which is parsed to fill the map.
  EXPECT_EQ((Read<std::map<std::string, int>>(*service, "map").at("forest")), 3);
  EXPECT_EQ(Read<std::string>(*service, "name"), "7");
  EXPECT_EQ((Read<std::vector<std::string>>(*service, "list")), (std::vector<std::string>{"a", "b"}));
  int missing = 4;
  EXPECT_FALSE(service->TryGetValue("absent", missing));
  // A failed lookup resets the output to the type's zero value, so a caller's preset 4 does not
  // survive.
  EXPECT_EQ(missing, 0);
}

TEST_F(WebRemoteConfigTest, ACacheThatCannotBeWrittenIsLoggedAndTheValuesStand) {
  auto faulty = std::make_shared<engine::FaultyFileSystem>(files);
  auto service = Make({}, faulty.get());
  int failedSaves = 0;
  for (int n = 1; n <= 3; ++n) {
    // Makes the nth file operation from now fail, so each round breaks the save one step later.
    // Round 3 may reach past the last step and trip nothing.
    faulty->Arm(faulty->Operations() + n, engine::FaultyFileSystem::Mode::Fail);
    FetchWith(*service, 200, R"({"style": "dark", "round": )" + std::to_string(n) + "}");
    // The new value has to be readable even when its save failed.
    EXPECT_EQ(Read<int>(*service, "round"), n);
    const auto errors = testkit::TakeErrors();
    if (faulty->Tripped()) {
      ++failedSaves;
      ASSERT_EQ(errors.size(), 1U);
      EXPECT_NE(errors[0].find("cannot write the cache wrc-remote"), std::string::npos);
    }
  }
  EXPECT_GE(failedSaves, 2);  // the temporary file's write, then the rename
  // Whatever failed, the cache holds a whole earlier or later state, never a torn one.
  auto restarted = Make();
  EXPECT_TRUE(testkit::TakeErrors().empty());
  // All three rounds store the same style, so this holds whichever save landed last, provided that
  // one did.
  EXPECT_EQ(Read<std::string>(*restarted, "style"), "dark");
}

TEST_F(WebRemoteConfigTest, IntervalFetchesRepeatUntilTheGlobalTokenIsCancelled) {
  WebRemoteConfigSettings settings;
  settings.updateType = WebRemoteUpdateType::Interval;
  settings.interval = 5;
  // Turns on the module's log lines, which fetchesStarted counts.
  LogModules(static_cast<int>(LoggingModules::RemoteConfig));
  const auto fetchesStarted = [&] {
    return std::ranges::count_if(logger->lines, [](const std::string& line) {
      return line.starts_with("[WebRemoteConfig] requesting data from: ");
    });
  };
  auto service = Make(settings);
  server.Answer(200, R"({"style": "dark"})");
  service->Initialize();
  // Counts announced keys, not requests: each answer holds one key, so the number of events equals
  // the number of answers applied.
  const auto waitFor = [&](int requests) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (updated.size() < static_cast<std::size_t>(requests) && std::chrono::steady_clock::now() < until) {
      scheduler.ResumeWaiting();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  waitFor(1);
  // Frames alone must not start another fetch; only the 5 ticked below, equal to the interval,
  // makes the second one due.
  EXPECT_EQ(server.Requests(), 1);
  scheduler.Tick(5);
  waitFor(2);
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(updated, (std::vector<std::string>{"style", "style"}));
  Utils::EngineCancellationTokenSource::CancelGlobal();
  scheduler.ResumeWaiting();
  scheduler.Tick(20);
  for (int i = 0; i < 20; ++i) scheduler.ResumeWaiting();
  // Four intervals have passed since the cancellation. Counting starts in the log also catches a
  // fetch that began without its request having reached the server yet.
  EXPECT_EQ(fetchesStarted(), 2);
}

TEST(SimpleAddressProviderTest, JoinsTheQueryParameters) {
  Networking::SimpleAddressProvider provider{"B"};
  provider.appID = "A1";
  provider.version = "2.0";
  EXPECT_EQ(provider.GetAddress("android"), "B?is_debug=false&app_id=A1&platform=android&version=2.0");
  provider.appID.clear();
  provider.version.clear();
  provider.isDebug = true;
  // Empty strings and an absent platform drop their parameters entirely, while is_debug is written
  // in both states.
  EXPECT_EQ(provider.GetAddress("android"), "B?is_debug=true&platform=android");
  EXPECT_EQ(provider.GetAddress(std::nullopt), "B?is_debug=true");
}

}  // namespace
