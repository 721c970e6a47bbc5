#pragma once
// The shared state of an engine operation that ends later (a scene load, an asset load): its status,
// progress and completion event. Completed on the main thread, once.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Signal.h"

#include <memory>
#include <string>

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  AsyncStatus Status() const { return status_; }
  float Progress() const { return progress_; }
  const std::string& Error() const { return error_; }

  void SetProgress(float progress) { progress_ = progress; }
  // Marks it done with its status and raises Completed; later calls do nothing.
  void Complete(AsyncStatus status, std::string error = {});

  // Raised once, when the operation ends. Connecting after that does not raise it.
  Signal<> Completed;

 private:
  AsyncStatus status_ = AsyncStatus::None;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
};

// Ends once `operation` is done, checking at once and then once per frame; a cancelled token ends the
// wait early with CancelledError.
Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, CancellationToken token = {});

}  // namespace engine
