/*
 * Exercises CurlHttpClient against an httplib server in the same process, so the replies, delays
 * and broken transfers it meets come over real sockets. Each test builds a LoopbackServer, whose
 * own thread answers while the test thread drives the client. Fetch turns the client's Start, Pump
 * and Take into one blocking call, and the checks read the response's status, body and error.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A real server on the loopback interface.
class LoopbackServer {
 public:
  // Binding comes before the thread starts, so port_ is already set when Url reads it. The wait
  // for is_running() means a destructor that follows at once calls stop() on a server that is
  // already listening.
  LoopbackServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Longer than both the 200 ms request timeout and the 700 ms bound in the test, so a client
      // that sat out the reply would fail.
      std::this_thread::sleep_for(800ms);
      res.set_content("late", "text/plain");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(std::size_t{3} * 1024 * 1024, 'x'), "text/plain");
    });
    server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Promises 100 bytes, sends 10 and hangs up.
      res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("0123456789", 10);
        return false;
      });
    });
    // Limits how long an idle connection kept open by the client can hold up the join in the
    // destructor.
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  // stop() makes listen_after_bind() return, which lets join() finish; destroying a thread that is
  // still joinable would terminate the process.
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Pumps and polls every millisecond until Take yields a response. After 10 s it records a failure
// and returns a default response, so the calling test carries on with its checks.
engine::HttpResponse Fetch(CurlHttpClient& client, engine::HttpRequest request) {
  const auto id = client.Start(std::move(request));
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    client.Pump();
    if (auto response = client.Take(id)) return *response;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "no answer within 10 s";
  return {};
}

TEST(CurlHttpClient, AnswersTimesOutAndRefusesWhatIsCutShortOrTooLarge) {
  LoopbackServer server;
  CurlHttpClient client;

  const auto ok = Fetch(client, {.url = server.Url("/ok")});
  EXPECT_TRUE(ok.Ok()) << ok.error;
  EXPECT_EQ(ok.body, "hello");

  const auto missing = Fetch(client, {.url = server.Url("/missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Ok());
  EXPECT_TRUE(missing.error.empty()) << "an HTTP error status is an answer";

  const auto start = std::chrono::steady_clock::now();
  const auto slow = Fetch(client, {.url = server.Url("/slow"), .timeout = 200ms});
  EXPECT_FALSE(slow.Ok());
  EXPECT_FALSE(slow.error.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 700ms) << "the timeout ends the wait";

  const auto cut = Fetch(client, {.url = server.Url("/cut")});
  EXPECT_FALSE(cut.Ok()) << "an answer shorter than it promised";
  EXPECT_TRUE(cut.body.empty());

  const auto huge = Fetch(client, {.url = server.Url("/huge"), .maxBodyBytes = std::size_t{1024} * 1024});
  EXPECT_FALSE(huge.Ok());
  EXPECT_NE(huge.error.find("larger than"), std::string::npos) << huge.error;
  EXPECT_TRUE(huge.body.empty());

  // The request just before this failed on size, yet the host did answer, so the client still
  // counts as online.
  EXPECT_TRUE(client.Online());
}

TEST(CurlHttpClient, RefusesOtherSchemesAndForgetsCancelledRequests) {
  CurlHttpClient client;
  const auto file = Fetch(client, {.url = "file:///etc/hostname"});
  EXPECT_NE(file.error.find("only http and https"), std::string::npos);

  LoopbackServer server;
  const auto id = client.Start({.url = server.Url("/slow")});
  // One pump lets the client work on the request before it is cancelled.
  client.Pump();
  client.Cancel(id);
  EXPECT_EQ(client.Running(), 0U);
  EXPECT_FALSE(client.Take(id));

  // Nothing listens on port 1 of the loopback: the host cannot be reached.
  const auto refused = Fetch(client, {.url = "http://127.0.0.1:1/"});
  EXPECT_FALSE(refused.Ok());
  EXPECT_FALSE(client.Online());
  EXPECT_TRUE(Fetch(client, {.url = server.Url("/ok")}).Ok());
  EXPECT_TRUE(client.Online()) << "an answer brings it back";
}

}  // namespace
}  // namespace platform
