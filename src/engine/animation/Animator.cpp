/*
 * Plays controller states on nodes: once a frame Animators::Step calls Tick on each enabled
 * animator, which takes a triggered transition, moves the time on, samples the clip, sends the
 * events passed and last looks for a transition at the clip's end. Enter is the one way into a
 * state; it sets the time and finds the nodes that Sample will write to. Event handlers run in the
 * middle of a Tick and may play another state, change the controller or disable the animator, so
 * the code after them checks what still holds.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationEventReceiver::RegisterAnimationEvent(std::string function, Handler handler) {
  handlers_.emplace_back(std::move(function), std::move(handler));
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
  bool handled = false;
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].first != event.function) continue;
    handled = true;
    // Copied because the handler may register more handlers, which can move the vector's elements
    // while this one runs.
    const auto handler = handlers_[i].second;
    handler(event);
  }
  return handled;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  // An index into the old controller means nothing in the new one. While the animator is disabled,
  // -1 also tells OnEnable to enter the first state.
  state_ = -1;
  if (!controller_) return;
  for (const auto& parameter : controller_->Parameters()) {
    parameters_.push_back({parameter.name, parameter.kind, parameter.defaultValue, false});
  }
  if (IsActiveAndEnabled() && !controller_->States().empty()) Enter(0, 0);
}

// Name and kind must both match, so a float and a trigger may share a name. The pointer holds only
// until SetController rebuilds the list.
Animator::Parameter* Animator::Find(const std::string& name, ParameterKind kind) {
  for (auto& parameter : parameters_) {
    if (parameter.kind == kind && parameter.name == name) return &parameter;
  }
  return nullptr;
}

const Animator::Parameter* Animator::Find(const std::string& name, ParameterKind kind) const {
  return const_cast<Animator*>(this)->Find(name, kind);
}

bool Animator::HasParameter(const std::string& name, ParameterKind kind) const { return Find(name, kind) != nullptr; }

void Animator::SetTrigger(const std::string& name) {
  // The trigger stays set until a transition uses it or it is reset; setting it twice before that
  // still gives one transition.
  if (auto* trigger = Find(name, ParameterKind::Trigger)) trigger->set = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto* trigger = Find(name, ParameterKind::Trigger)) trigger->set = false;
}

void Animator::ResetAllTriggers() {
  for (auto& parameter : parameters_) parameter.set = false;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (auto* parameter = Find(name, ParameterKind::Float)) parameter->value = value;
}

float Animator::GetFloat(const std::string& name) const {
  const auto* parameter = Find(name, ParameterKind::Float);
  return parameter != nullptr ? parameter->value : 0;
}

// Only the state and time change here; nodes are written and events sent in the next Tick. It
// works on a disabled animator too, since OnEnable keeps a state already entered.
void Animator::Play(const std::string& state, float normalizedTime) {
  if (!controller_) return;
  if (const int index = controller_->FindState(state); index >= 0) Enter(index, normalizedTime);
}

const std::string& Animator::CurrentState() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return controller_ && state_ >= 0 ? controller_->States()[static_cast<std::size_t>(state_)].name : none;
}

float Animator::NormalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  const auto& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
  // Half a second into a 2-second clip gives 0.25; a missing or zero-length clip counts as fully
  // played.
  return clip && clip->Length() > 0 ? time_ / clip->Length() : 1;
}

bool Animator::IsStateFinished() const {
  if (!controller_ || state_ < 0) return false;
  const auto& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
  // A state without a clip is finished at once, so its end transition can be taken in its first
  // Tick.
  if (!clip) return true;
  return !clip->Loops() && time_ >= clip->Length();
}

void Animator::OnEnable() {
  Animators::Current().Add(*this);
  if (state_ < 0 && controller_ && !controller_->States().empty()) Enter(0, 0);
}

void Animator::OnDisable() { Animators::Current().Remove(*this); }

void Animator::Enter(int state, float normalizedTime) {
  const AnimatorState& entered = controller_->States()[static_cast<std::size_t>(state)];
  if (!entered.cycleOffsetParameter.empty()) {
    // The parameter replaces the caller's time, even one given to Play, so it must be set before
    // the state is entered.
    if (const auto* offset = Find(entered.cycleOffsetParameter, ParameterKind::Float)) normalizedTime = offset->value;
  }
  state_ = state;
  const float length = entered.clip ? entered.clip->Length() : 0;
  // For a 2-second clip, 0.25 starts at 0.5 seconds, and 1.5 is cut to 1 and starts at the end.
  time_ = std::clamp(normalizedTime, 0.0F, 1.0F) * length;
  entered_ = true;
  settled_ = false;
  bound_.clear();
  if (!entered.clip) return;
  bound_.reserve(entered.clip->Tracks().size());
  for (const auto& track : entered.clip->Tracks()) {
    // One entry is stored per track, so that Sample can pair them by index. Nodes are looked up on
    // entry only: one added under that path later is not animated until the state is entered
    // again.
    bound_.emplace_back(track.path.empty() ? &GetNode() : GetNode().Find(track.path));
  }
}

// Takes at most one transition, the first in the controller's order that fits. An empty `from`
// fits every state, and an empty trigger means the end of the clip, which needs a named `from`.
// Other triggers that are set stay set for a later call.
bool Animator::TakeTransition(bool clipEnded) {
  const std::string& current = CurrentState();
  for (const auto& transition : controller_->Transitions()) {
    if (!transition.from.empty() && transition.from != current) continue;
    if (transition.trigger.empty()) {
      if (!clipEnded || transition.from.empty()) continue;
    } else {
      auto* trigger = Find(transition.trigger, ParameterKind::Trigger);
      if (trigger == nullptr || !trigger->set) continue;
      trigger->set = false;
    }
    Enter(controller_->FindState(transition.to), 0);
    return true;
  }
  return false;
}

void Animator::Sample() {
  const auto& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
  if (!clip) return;
  const auto& tracks = clip->Tracks();
  for (std::size_t i = 0; i < tracks.size() && i < bound_.size(); ++i) {
    // A track whose node is gone is skipped, and the others are still written.
    if (Node* target = bound_[i].TryGet()) tracks[i].setter(*target, tracks[i].curve.Evaluate(time_));
  }
}

void Animator::Send(const AnimationEvent& event) {
  bool handled = false;
  const auto& components = GetNode().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const auto component = components[i];
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
    if (receiver == nullptr || !component->IsAlive()) continue;
    try {
      handled = receiver->ReceiveAnimationEvent(event) || handled;
    } catch (...) {
      log::CurrentException(fmt::format("Animation event '{}' on '{}'", event.function, GetNode().Name()));
      // A handler that threw did exist, so the warning about a missing receiver would mislead.
      handled = true;
    }
  }
  if (!handled) log::Warning("Animation event '{}' on '{}' has no receiver", event.function, GetNode().Name());
}

void Animator::SendEvents(float from, float to, bool includeFrom) {
  // The clip stays alive through the handlers, which may change the controller or the state.
  const auto clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
  if (!clip) return;
  const int state = state_;
  const auto controller = controller_;
  for (const auto& event : clip->Events()) {
    if (event.time > to) break;
    // The range leaves out `from` and includes `to`, so neighbouring frames do not both send an
    // event on their border: one at 0.5 goes out in the step from 0.4 to 0.5 and not in the step
    // from 0.5 to 0.6.
    if (event.time < from || (event.time == from && !includeFrom)) continue;
    Send(event);
    // The remaining events belong to a state that the handler has just left or stopped, so they
    // are dropped.
    if (controller_ != controller || state_ != state || !IsActiveAndEnabled()) return;
  }
}

void Animator::Tick(float scaledDelta, float unscaledDelta) {
  if (!controller_ || state_ < 0) return;
  // Keeps the controller alive if a handler replaces it, and lets the last line see that it was
  // replaced.
  const auto hold = controller_;
  TakeTransition(false);
  const auto clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
  const float length = clip ? clip->Length() : 0;
  if (entered_) {
    // The first Tick in a state does not move the time, so the entry pose is shown for a frame.
    // Only events at exactly that time are sent: entered at 1 second, an event at 0.3 is passed
    // over.
    entered_ = false;
    Sample();
    SendEvents(time_, time_, true);
  } else if (clip && clip->Loops() && length > 0) {
    const float from = time_;
    const float step = (unscaled_ ? unscaledDelta : scaledDelta) * speed_ *
                       controller_->States()[static_cast<std::size_t>(state_)].speed;
    time_ += step;
    if (time_ >= length) {
      // With length 1, a step of 0.3 from 0.9 wraps to 0.2. Events after 0.9 up to 1 are sent
      // first, then those from 0 to 0.2, with 0 included because a new pass begins there.
      time_ = std::fmod(time_, length);
      Sample();
      const int state = state_;
      SendEvents(from, length, false);
      // A handler in the first part may have entered another state, whose clip must not be
      // searched with this pass's times.
      if (state_ == state) SendEvents(0, time_, true);
    } else {
      Sample();
      SendEvents(from, time_, false);
    }
  } else if (!settled_) {
    const float from = time_;
    const float step = (unscaled_ ? unscaledDelta : scaledDelta) * speed_ *
                       controller_->States()[static_cast<std::size_t>(state_)].speed;
    // Stopping exactly at the length puts the end event inside the range: 1.9 plus 0.3 in a
    // 2-second clip becomes 2.
    time_ = std::min(time_ + step, length);
    Sample();
    // Set before the events go out, because a handler that calls Play clears it through Enter and
    // must have the last word. Once it is set, the finished clip stops writing, and other code can
    // move the nodes.
    settled_ = time_ >= length;
    SendEvents(from, time_, false);
  }
  // A state entered by a handler during this Tick is left alone, so that it gets its own first
  // sample and events before its end is considered.
  if (controller_ == hold && state_ >= 0 && !entered_ && IsStateFinished()) TakeTransition(true);
}

Animators& Animators::Current() { return Engine::Current().GetAnimators(); }

void Animators::Add(Animator& animator) {
  if (animator.registration_ >= 0) return;
  // The index lets Remove find the slot without a search. An animator enabled during Step lands at
  // the end of the list and is still ticked in that frame.
  animator.registration_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
  if (animator.registration_ < 0) return;
  // The slot is emptied, not erased, so a running Step and the other animators' indices stay
  // right.
  animators_[static_cast<std::size_t>(animator.registration_)] = nullptr;
  animator.registration_ = -1;
  ++holes_;
}

void Animators::Step(float scaledDelta, float unscaledDelta) {
  stepping_ = true;
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* animator = animators_[i];
    if (animator == nullptr) continue;
    try {
      animator->Tick(scaledDelta, unscaledDelta);
    } catch (...) {
      // An exception costs one animator the rest of its Tick; those after it still run.
      log::CurrentException(fmt::format("Animator on '{}'", animator->GetNode().Name()));
    }
  }
  stepping_ = false;
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Animator* animator : animators_) {
    if (animator == nullptr) continue;
    // Closing the gaps keeps the enabling order but moves animators, so their indices must follow:
    // with the middle one of three removed, the third goes from 2 to 1.
    animator->registration_ = static_cast<int>(out);
    animators_[out++] = animator;
  }
  animators_.resize(out);
  holes_ = 0;
}

}  // namespace engine
