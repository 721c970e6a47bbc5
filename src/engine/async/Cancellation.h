#pragma once
// Cancellation tokens and sources. A token is a cheap value that observes one source; a source may be
// linked to other tokens and is cancelled as soon as any of them is. Cancelling runs the registered
// callbacks once, in registration order, on the calling (main) thread.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Raised by a wait whose token was cancelled. Tasks that end with it count as cancelled, not failed.
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("The operation was canceled.") {}
  using std::runtime_error::runtime_error;
};

namespace detail {
struct CancelState {
  bool cancelled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
}  // namespace detail

// Unregisters its callback when destroyed.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id);
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration();
  void Reset();

 private:
  std::weak_ptr<detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

  static CancellationToken None() { return {}; }
  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw CancelledError{};
  }
  // Runs `callback` now when already cancelled, else on cancellation unless the registration is gone.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;
  bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

 private:
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Cancelled as soon as any of `tokens` is (at once when one already is).
  static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);
  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens) {
    return CreateLinked(std::vector<CancellationToken>(tokens));
  }

  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource() = default;

  CancellationToken Token() const { return CancellationToken{state_}; }
  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  void Cancel();
  // Unlinks from the tokens it listens to; its own token keeps its state.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  static void CancelState(detail::CancelState& state);

  std::shared_ptr<detail::CancelState> state_;
  std::vector<CancellationRegistration> links_;
  bool disposed_ = false;
};

}  // namespace engine
