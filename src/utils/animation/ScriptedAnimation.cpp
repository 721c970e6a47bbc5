/*
 * Moves animations between play states and lets a controller start, pause and resume them by name.
 * State changes end in SetState, which raises the signal, while WaitState polls the state frame by
 * frame. The controller works from two maps: the lookup of all known animations, and the active
 * ones, which Play fills and the by-name Pause and Continue read.
 */
#include "utils/animation/ScriptedAnimation.h"

#include "engine/async/Scheduler.h"

namespace Quarnel::Foundation::Utils {

void ScriptedAnimationBehaviour::SetState(ScriptedAnimationState state) {
  // Setting the current state again raises nothing. The new state is stored before the signal, so
  // a listener that reads State() sees it.
  if (state == _state) return;
  _state = state;
  onStateChanged_.Emit(state);
}

engine::Task<> ScriptedAnimationBehaviour::WaitState(ScriptedAnimationState state, engine::CancellationToken token) {
  if (State() == state) co_return;
  // Linking the two tokens lets either the caller's cancellation or this object's destruction end
  // the wait.
  auto linked = engine::CancellationTokenSource::CreateLinked({_objectCTS.Token(), token});
  while (State() != state && !linked.IsCancellationRequested()) {
    try {
      co_await engine::NextFrame(linked.Token());
    } catch (const engine::CancelledError&) {
      // Leaving the loop instead of the coroutine makes sure the linked source is still disposed.
      break;
    }
  }
  linked.Dispose();
}

void ScriptedAnimationBehaviour::OnDestroy() {
  // Cancelling comes first, as it is what ends pending waits; disposing alone would not.
  _objectCTS.Cancel();
  _objectCTS.Dispose();
}

const std::map<std::string, engine::Ref<ScriptedAnimationBehaviour>>&
ScriptedAnimationsControllerBehaviour::AnimationsLookup() {
  if (!lookupBuilt_) {
    lookupBuilt_ = true;
    for (const auto& animation : _animations) {
      if (animation) _animationsLookup[animation->ID()] = animation;
    }
  }
  return _animationsLookup;
}

IScriptedAnimation* ScriptedAnimationsControllerBehaviour::Play(const std::string& name) {
  const auto& lookup = AnimationsLookup();
  const auto found = lookup.find(name);
  auto* animation = found != lookup.end() ? found->second.TryGet() : nullptr;
  if (animation == nullptr) return nullptr;
  // Entries are not removed when an animation ends, so a name stays reachable for Pause and
  // Continue after its first Play.
  _activeAnimations[name] = found->second;
  // Without the reset, playing an animation that is already Playing would change no state and
  // raise no signal; now it goes Playing, None, Playing.
  animation->ResetState();
  animation->Play();
  return animation;
}

IScriptedAnimation* ScriptedAnimationsControllerBehaviour::PlayExclusive(const std::string& name) {
  // This pauses the named animation too, but Play then resets and restarts it.
  Pause();
  return Play(name);
}

void ScriptedAnimationsControllerBehaviour::Pause() {
  for (const auto& [id, animation] : AnimationsLookup()) {
    if (auto* alive = animation.TryGet()) alive->Pause();
  }
}

void ScriptedAnimationsControllerBehaviour::Pause(const std::string& name) {
  const auto found = _activeAnimations.find(name);
  if (found == _activeAnimations.end()) return;
  if (auto* alive = found->second.TryGet()) alive->Pause();
}

void ScriptedAnimationsControllerBehaviour::Continue() {
  for (const auto& [id, animation] : AnimationsLookup()) {
    auto* alive = animation.TryGet();
    if (alive != nullptr && alive->State() == ScriptedAnimationState::Paused) alive->Play();
  }
}

void ScriptedAnimationsControllerBehaviour::Continue(const std::string& name) {
  const auto found = _activeAnimations.find(name);
  if (found == _activeAnimations.end()) return;
  auto* alive = found->second.TryGet();
  if (alive != nullptr && alive->State() == ScriptedAnimationState::Paused) alive->Play();
}

}  // namespace Quarnel::Foundation::Utils
