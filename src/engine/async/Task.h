#pragma once
// Task<T>: an eagerly started coroutine that resumes only on the main thread.
//
// Contracts:
// - The body runs at once, up to its first suspension.
// - A member coroutine of an Object keeps that object's memory alive until it ends: the promise's
//   constructor receives `*this` and retains it. The object may still be destroyed meanwhile (Refs to it
//   turn false); code after a wait tests its own state.
// - Dropping a Task that has not finished detaches it: the body goes on, and a failure is logged.
// - A task that ends with CancelledError counts as cancelled; an unobserved cancellation is not logged.
// Coroutines take their parameters by value and are never capturing lambdas.
#include "engine/async/Cancellation.h"
#include "engine/scene/Object.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

namespace detail {

void ReportUnobservedTaskError(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

struct PromiseBase {
  PromiseBase() = default;
  template <class Self, class... A>
    requires std::derived_from<std::remove_cvref_t<Self>, Object>
  explicit PromiseBase(Self& self, A&... /*unused*/) : keepAlive(self.weak_from_this().lock()) {}
  template <class First, class... A>
  explicit PromiseBase(First& /*unused*/, A&... /*unused*/) {}

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
      auto& promise = handle.promise();
      const std::coroutine_handle<> continuation = promise.continuation;
      // Released here, not with the frame: the owner may hold the Task that holds this frame.
      auto keepAlive = std::move(promise.keepAlive);
      if (!continuation && promise.detached) {
        if (!promise.observed && promise.error) ReportUnobservedTaskError(promise.error);
        handle.destroy();
      }
      keepAlive.reset();
      return continuation ? continuation : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  std::shared_ptr<Object> keepAlive;
  bool detached = false;
  bool observed = false;
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  Promise() = default;
  Task<T> get_return_object() noexcept;
  template <class U>
    requires std::convertible_to<U, T>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  Promise() = default;
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(handle_); }
  bool IsDone() const { return !handle_ || handle_.done(); }
  bool IsFaulted() const { return IsDone() && handle_ && handle_.promise().error && !IsCancelled(); }
  bool IsCancelled() const { return IsDone() && handle_ && detail::IsCancellation(handle_.promise().error); }
  bool IsSucceeded() const { return IsDone() && handle_ && !handle_.promise().error; }
  std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }

  // The result of a finished task; rethrows its error. Meant for tests and for finished tasks.
  decltype(auto) Result() {
    auto& promise = handle_.promise();
    promise.observed = true;
    if (promise.error) std::rethrow_exception(promise.error);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
  }

  // Lets the body go on by itself; its failure is logged when it ends.
  void Detach() { Release(); }

  struct Awaiter {
    Handle handle;
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(std::coroutine_handle<> continuation) noexcept { handle.promise().continuation = continuation; }
    T await_resume() {
      if (!handle) throw std::logic_error("awaiting an empty Task");
      auto& promise = handle.promise();
      promise.continuation = nullptr;
      promise.observed = true;
      if (promise.error) std::rethrow_exception(promise.error);
      if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

 private:
  void Release() {
    if (!handle_) return;
    auto& promise = handle_.promise();
    if (handle_.done()) {
      if (!promise.observed && promise.error) detail::ReportUnobservedTaskError(promise.error);
      handle_.destroy();
    } else {
      // Whoever awaited this is going away too: never resume it.
      promise.continuation = nullptr;
      promise.detached = true;
    }
    handle_ = {};
  }

  Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>{std::coroutine_handle<Promise<T>>::from_promise(*this)};
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>{std::coroutine_handle<Promise<void>>::from_promise(*this)};
}
}  // namespace detail

// A task that has already succeeded.
Task<> CompletedTask();

template <class T>
Task<T> FromResult(T value) {
  co_return value;
}

// Completes when every task has; rethrows the first failure after all have ended.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
