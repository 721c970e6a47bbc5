/*
 * Turns a named trigger and a named clip event into one awaitable action. PlayUntil fires the
 * trigger and polls a flag that Relay raises when the awaited event arrives. The event name and
 * flag are shared by all actions, so a new one must cancel the last.
 */
#include "scenes/StateHandlerBase.h"

#include "engine/async/Scheduler.h"

namespace Quarnel::Pellion::Scenes {

using Foundation::Utils::AnimatorExtensions;

void StateHandlerBase::Awake() {
  if (auto* relay = animationEvents.TryGet()) {
    relay->OnEvent.Connect(this, &StateHandlerBase::Relay);
    // Remembered so that OnDestroy disconnects from this very relay, even if animationEvents has
    // been set to another since.
    subscribed_ = relay;
  }
}

void StateHandlerBase::OnDestroy() {
  CancelActiveAction();
  if (auto* relay = subscribed_.TryGet()) relay->OnEvent.Disconnect(this, &StateHandlerBase::Relay);
  subscribed_ = nullptr;
}

void StateHandlerBase::Notice(const std::string& name) const {
  if (auto* notifier = selfNotifier.TryGet()) notifier->Notify(name);
}

bool StateHandlerBase::HasTrigger(const std::string& trigger) const {
  const auto* target = animator.TryGet();
  return target != nullptr && AnimatorExtensions::HasParameter(*target, trigger, engine::ParameterKind::Trigger);
}

bool StateHandlerBase::HasFloat(const std::string& name) const {
  const auto* target = animator.TryGet();
  return target != nullptr && AnimatorExtensions::HasParameter(*target, name, engine::ParameterKind::Float);
}

void StateHandlerBase::Trigger(const std::string& trigger) const {
  auto* target = animator.TryGet();
  if (target == nullptr) return;
  // Keeps a trigger still pending from an earlier phase from firing after this one.
  AnimatorExtensions::ResetAllTriggers(*target);
  target->SetTrigger(trigger);
}

void StateHandlerBase::CancelActiveAction() {
  if (!activeActionCTS) return;
  activeActionCTS->Cancel();
  activeActionCTS->Dispose();
  activeActionCTS.reset();
}

engine::CancellationToken StateHandlerBase::BeginAction(const engine::CancellationToken& token) {
  CancelActiveAction();
  activeActionCTS.emplace(engine::CancellationTokenSource::CreateLinked({token, DestroyToken()}));
  return activeActionCTS->Token();
}

// Without a relay nothing could raise the flag, and PlayUntil would wait until cancelled.
bool StateHandlerBase::CanPlay(const std::string& trigger) const { return HasTrigger(trigger) && animationEvents; }

engine::Task<bool> StateHandlerBase::PlayUntil(std::string trigger, std::string endEvent,
                                               engine::CancellationToken token) {
  Trigger(trigger);
  awaitedEvent_ = std::move(endEvent);
  awaitedArrived_ = false;
  const engine::CancellationToken action = BeginAction(token);
  while (!awaitedArrived_ && !action.IsCancellationRequested()) co_await engine::NextFrame();
  // Cancellation wins: if the event and a cancel both come before the next check, the result is
  // false.
  co_return !action.IsCancellationRequested();
}

void StateHandlerBase::Relay(const std::string& name) {
  // Raised before the handler's own reaction, but the waiting action sees it only at its next
  // frame check, when the view state is already updated.
  if (!awaitedEvent_.empty() && name == awaitedEvent_) awaitedArrived_ = true;
  OnAnimationEvent(name);
}

}  // namespace Quarnel::Pellion::Scenes
