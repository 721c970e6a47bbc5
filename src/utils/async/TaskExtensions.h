#pragma once
// Tasks that are started and not awaited get a continuation that logs how they failed.
#include "engine/async/AsyncOperation.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

#include <exception>
#include <functional>
#include <utility>

namespace Quarnel::Foundation::Utils {

enum class AsyncOperationStatus { Failed = 0, Cancelled = 1, Succeeded = 2 };

struct TaskExtensions {
  // A faulted task is logged; a cancelled one logs "Task cancelled" only when asked.
  template <class T>
  static engine::Task<> ApplyExceptionEngineLogger(engine::Task<T> task, bool logIfCancelled = false) {
    try {
      co_await task;
    } catch (const engine::CancelledError&) {
      if (logIfCancelled) engine::log::Error("Task cancelled");
    } catch (...) {
      engine::log::CurrentException("Task failed");
    }
  }
  // The same, handing the failure to `handler`.
  template <class T>
  static engine::Task<> ApplyCustomExceptionHandler(engine::Task<T> task,
                                                    std::function<void(std::exception_ptr)> handler) {
    try {
      co_await task;
    } catch (const engine::CancelledError&) {
    } catch (...) {
      if (handler) handler(std::current_exception());
    }
  }
};

struct EngineAsyncOperationStatusExtensions {
  static AsyncOperationStatus ToExtendedStatus(engine::AsyncStatus status) {
    return status == engine::AsyncStatus::Succeeded ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
  }
};

struct AsyncOperationExtensions {
  // Done; or, for an operation whose result waits to be activated, loaded far enough (0.9).
  static bool IsComplete(bool done, bool activatesWhenLoaded, float progress) {
    if (done) return true;
    if (activatesWhenLoaded) return false;
    return progress >= 0.9F;
  }
  static bool IsComplete(const engine::AsyncOperation& operation) {
    return IsComplete(operation.IsDone(), true, operation.Progress());
  }
  // Ends when the operation is complete or the token is cancelled (without an error), checking at once
  // and then once a frame.
  static engine::Task<> WaitCompletion(std::shared_ptr<engine::AsyncOperation> operation,
                                       engine::CancellationToken token);
  // Awaits the operation's end.
  static engine::Task<> GetAwaiter(std::shared_ptr<engine::AsyncOperation> operation) {
    return engine::WaitFor(std::move(operation));
  }
};

}  // namespace Quarnel::Foundation::Utils
