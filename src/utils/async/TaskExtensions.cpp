/*
 * Waits for an engine operation by checking it once a frame.
 */
#include "utils/async/TaskExtensions.h"

#include "engine/async/Scheduler.h"

namespace Quarnel::Foundation::Utils {

engine::Task<> AsyncOperationExtensions::WaitCompletion(std::shared_ptr<engine::AsyncOperation> operation,
                                                        engine::CancellationToken token) {
  while (!IsComplete(*operation) && !token.IsCancellationRequested()) {
    try {
      co_await engine::NextFrame(token);
    } catch (const engine::CancelledError&) {
      // Cancellation during the frame wait ends the task normally, so the caller must check the
      // token to tell it from completion.
      co_return;
    }
  }
}

}  // namespace Quarnel::Foundation::Utils
