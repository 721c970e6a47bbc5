#include "scenes/StateHandlerBase.h"

namespace Quarnel::Pellion::Scenes {

using Foundation::Utils::AnimatorExtensions;

void StateHandlerBase::Awake() {
  if (auto* relay = animationEvents.TryGet()) {
    relay->OnEvent.Connect(this, &StateHandlerBase::OnAnimationEvent);
    subscribed_ = relay;
  }
}

void StateHandlerBase::OnDestroy() {
  CancelActiveAction();
  if (auto* relay = subscribed_.TryGet()) relay->OnEvent.Disconnect(this, &StateHandlerBase::OnAnimationEvent);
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

}  // namespace Quarnel::Pellion::Scenes
