/*
 * Cancellation is a shared state with a flag and a list of callbacks keyed by id. Tokens and
 * sources share ownership of it, while registrations refer to it weakly and remove their own entry
 * by id. A linked source registers a callback on its parent tokens, which passes their
 * cancellation on to its own state.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>
#include <utility>

namespace engine {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

// Id 0 means no registration, as ids start at 1, so destroying the moved-from object unregisters
// nothing.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // The callback held so far is unregistered first; its id is about to be overwritten.
    Reset();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { Reset(); }

void CancellationRegistration::Reset() {
  if (auto state = state_.lock(); state && id_ != 0) {
    std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == id_; });
  }
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  if (state_->cancelled) {
    callback();
    return {};
  }
  const auto id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration{state_, id};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource source;
  for (const auto& token : tokens) {
    if (token.IsCancellationRequested()) {
      source.Cancel();
      break;
    }
    // The callback holds the state weakly: a linked source never keeps its parents' listeners alive.
    std::weak_ptr<detail::CancelState> weak = source.state_;
    // The source owns these registrations, so destroying it also takes its callbacks off the
    // parents.
    source.links_.push_back(token.Register([weak] {
      if (auto state = weak.lock()) {
        CancellationTokenSource::CancelState(*state);
      }
    }));
  }
  return source;
}

void CancellationTokenSource::Cancel() {
  if (state_) CancelState(*state_);
}

void CancellationTokenSource::CancelState(detail::CancelState& state) {
  if (state.cancelled) return;
  // Set before the callbacks run: a nested Cancel then returns at once, and a callback registered
  // meanwhile runs immediately instead of joining the list.
  state.cancelled = true;
  // Callbacks may register or unregister others; run from a copy.
  auto callbacks = std::move(state.callbacks);
  state.callbacks.clear();
  for (auto& [id, callback] : callbacks) {
    if (callback) callback();
  }
}

void CancellationTokenSource::Dispose() {
  // Later cancellation of a parent no longer reaches this source, though its own Cancel still
  // works.
  links_.clear();
  disposed_ = true;
}

}  // namespace engine
