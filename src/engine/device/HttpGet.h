#pragma once
// An HTTP GET as a task of the frame loop: it moves the client along once a frame and ends with the
// answer. Cancelling the token abandons the request and ends the task with CancelledError.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/device/HttpClient.h"

namespace engine {

// `client` must outlive the task.
Task<HttpResponse> HttpGet(HttpClient* client, HttpRequest request, CancellationToken token = {});

}  // namespace engine
