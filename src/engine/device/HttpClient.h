#pragma once
// Asynchronous HTTP GET. Requests progress only in Pump, which the frame loop calls once a frame on the
// main thread; nothing blocks a frame. Only http and https addresses are accepted, and certificates are
// always checked.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  std::chrono::milliseconds timeout{60000};                  // for the whole exchange
  std::size_t maxBodyBytes = std::size_t{16} * 1024 * 1024;  // a longer answer fails instead of filling memory
};

struct HttpResponse {
  int status = 0;  // 0 when no answer arrived
  std::string body;
  std::string error;  // empty when the exchange completed; else what went wrong
  // A completed exchange with a 2xx status.
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpRequestId = std::uint64_t;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a request and returns at once. A malformed or non-http address completes with an error.
  virtual HttpRequestId Start(HttpRequest request) = 0;
  // Moves every running request along without waiting.
  virtual void Pump() = 0;
  // The answer once the request has completed (taken once), else nothing.
  virtual std::optional<HttpResponse> Take(HttpRequestId id) = 0;
  // Abandons a request; its answer is never delivered.
  virtual void Cancel(HttpRequestId id) = 0;
};

}  // namespace engine
