/*
 * Tells cancellations from failures by rethrowing the stored exception, and joins several tasks
 * into one.
 */
#include "engine/async/Task.h"

#include "engine/log/Log.h"

namespace engine {
namespace detail {

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const CancelledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobservedTaskError(const std::exception_ptr& error) {
  if (IsCancellation(error)) return;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    log::CurrentException("Unobserved task failed");
  }
}

}  // namespace detail

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // Tasks start eagerly, so awaiting them in turn does not serialise them. The error kept is the
  // first in vector order, not in time.
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
