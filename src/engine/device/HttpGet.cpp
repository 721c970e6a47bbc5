/*
 * Polls the client once a frame until the answer can be taken.
 */
#include "engine/device/HttpGet.h"

#include "engine/async/Scheduler.h"

#include <utility>

namespace engine {

Task<HttpResponse> HttpGet(HttpClient* client, HttpRequest request, CancellationToken token) {
  const HttpRequestId id = client->Start(std::move(request));
  while (true) {
    client->Pump();
    if (auto response = client->Take(id)) co_return *std::move(response);
    try {
      co_await NextFrame(token);
    } catch (...) {
      // Cancellation and scheduler shutdown both arrive here as an exception from the wait; the
      // request is abandoned before the task ends.
      client->Cancel(id);
      throw;
    }
  }
}

}  // namespace engine
