/*
 * Fetches through a client that answers late, to check that awaiting a request spreads over frames
 * and that cancelling reaches the client. The awaiting side has to pump the client, since nothing
 * else in the test does, and the answer appears at the third pump.
 */
#include "engine/EngineFixture.h"
#include "engine/async/Cancellation.h"
#include "engine/device/HttpGet.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers after a given number of pumps, as a slow server would.
class SlowClient : public engine::HttpClient {
 public:
  engine::HttpRequestId Start(engine::HttpRequest /*request*/) override { return 1; }
  void Pump() override { ++pumps; }
  std::optional<engine::HttpResponse> Take(engine::HttpRequestId /*id*/) override {
    // An empty result means not answered yet, so the caller has to ask again after another pump.
    if (pumps < 3) return std::nullopt;
    return engine::HttpResponse{.status = 200, .body = "ok"};
  }
  void Cancel(engine::HttpRequestId /*id*/) override { cancelled = true; }
  int pumps = 0;
  bool cancelled = false;
};

class HttpGetTest : public enginetest::EngineTest {};

// Turns the outcome into flags the test can read. The pointers must stay valid until the task
// ends.
engine::Task<> Fetch(engine::HttpClient* client, engine::CancellationToken token, std::optional<std::string>* body,
                     bool* cancelled) {
  try {
    const auto response = co_await engine::HttpGet(client, {.url = "https://example.org/"}, token);
    *body = response.body;
  } catch (const engine::CancelledError&) {
    *cancelled = true;
  }
}

TEST_F(HttpGetTest, WaitsFramesForTheAnswerAndAbandonsItWhenCancelled) {
  SlowClient client;
  std::optional<std::string> body;
  bool cancelled = false;
  auto task = Fetch(&client, {}, &body, &cancelled);
  EXPECT_FALSE(body) << "never answered within the frame it started";
  Frame(3);
  EXPECT_EQ(body, "ok");

  SlowClient slow;
  engine::CancellationTokenSource source;
  std::optional<std::string> never;
  auto abandoned = Fetch(&slow, source.Token(), &never, &cancelled);
  // Lets the request wait for a frame first, so the cancellation hits one under way.
  Frame();
  source.Cancel();
  Frame();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(slow.cancelled);
  EXPECT_FALSE(never);
}

}  // namespace
