/*
 * Lets an operation end once, and lets tasks wait for that end by polling.
 */
#include "engine/async/AsyncOperation.h"

#include "engine/async/Scheduler.h"

namespace engine {

void AsyncOperation::Complete(AsyncStatus status, std::string error) {
  if (done_) return;
  done_ = true;
  status_ = status;
  error_ = std::move(error);
  if (status == AsyncStatus::Succeeded) progress_ = 1;
  // Raised last, so that listeners already see the final status, error and progress.
  Completed.Emit();
}

Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, CancellationToken token) {
  while (operation && !operation->IsDone()) co_await NextFrame(token);
}

}  // namespace engine
