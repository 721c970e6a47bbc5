/*
 * Holds the run's tweens and steps them once a frame, and offers factories that register what they
 * make with the current runner. Callbacks run in the middle of a step and may add or kill tweens,
 * so the walked list keeps its shape until the walk ends: additions wait in a second list and
 * kills only set flags. The factories need a running engine.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Tweens& Tweens::Current() { return Engine::Current().GetTweens(); }

void Tweens::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return;
  (stepping_ ? added_ : active_).push_back(std::move(tween));
}

void Tweens::Step(float scaledDelta, float unscaledDelta) {
  stepping_ = true;
  // The list does not change while it is walked: tweens made meanwhile wait in `added_`.
  bool dropped = false;
  for (auto& tween : active_) {
    if (!tween->Advance(scaledDelta, unscaledDelta)) dropped = true;
  }
  stepping_ = false;
  // Tweens put into a sequence leave here too: the factories add each one to the runner first, and
  // the sequence then drives it. One killed after its own turn may stay until the next step.
  if (dropped) std::erase_if(active_, [](const auto& tween) { return !tween->IsActive() || tween->nested_; });
  if (!added_.empty()) {
    active_.insert(active_.end(), added_.begin(), added_.end());
    added_.clear();
  }
}

void Tweens::Kill(const Object& target, bool complete) {
  for (auto* list : {&active_, &added_}) {
    // Completing a tween runs callbacks that may add to this very list, which could move its
    // storage, so a copy is walked. A tween added to the list during its walk is not killed by
    // this call.
    for (const auto& tween : std::vector(*list)) {
      if (tween->TargetKey() == &target) tween->Kill(complete);
    }
  }
}

// Sets the flags directly, so nothing jumps to its end and no callback runs.
void Tweens::KillAll() {
  for (const auto& tween : active_) tween->killed_ = true;
  for (const auto& tween : added_) tween->killed_ = true;
  if (stepping_) return;  // dropped when the step ends
  active_.clear();
  added_.clear();
}

bool Tweens::IsTweening(const Object& target) const {
  // Paused and delayed tweens count as well, as do those waiting for the step to end.
  auto match = [&target](const auto& tween) { return tween->IsActive() && tween->TargetKey() == &target; };
  return std::ranges::any_of(active_, match) || std::ranges::any_of(added_, match);
}

namespace tween {
namespace {
template <class T>
std::shared_ptr<ValueTween<T>> OnNode(Node& node, std::function<T()> getter, std::function<void(const T&)> setter,
                                      T end, float duration) {
  // To has already added the tween to the runner; the target is set before any step can reach it.
  auto made = To<T>(std::move(getter), std::move(setter), end, duration);
  made->SetTarget(node);
  return made;
}
}  // namespace

// The accessors hold the node by reference. The target check before each Goto keeps them from
// running on a destroyed node, so don't give the tween another target.
std::shared_ptr<ValueTween<glm::vec3>> Move(Node& node, glm::vec3 end, float duration) {
  return OnNode<glm::vec3>(
      node, [&node] { return node.Position(); }, [&node](const glm::vec3& v) { node.SetPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(Node& node, glm::vec3 end, float duration) {
  return OnNode<glm::vec3>(
      node, [&node] { return node.LocalPosition(); }, [&node](const glm::vec3& v) { node.SetLocalPosition(v); }, end,
      duration);
}

std::shared_ptr<ValueTween<glm::vec3>> Scale(Node& node, glm::vec3 end, float duration) {
  return OnNode<glm::vec3>(
      node, [&node] { return node.LocalScale(); }, [&node](const glm::vec3& v) { node.SetLocalScale(v); }, end,
      duration);
}

// glm::slerp takes the shorter arc: an end 270 degrees away is reached by turning 90 the other
// way.
std::shared_ptr<ValueTween<glm::quat>> Rotate(Node& node, glm::quat end, float duration) {
  return OnNode<glm::quat>(
      node, [&node] { return node.LocalRotation(); }, [&node](const glm::quat& q) { node.SetLocalRotation(q); }, end,
      duration);
}

std::shared_ptr<ValueTween<glm::vec3>> RotateEuler(Node& node, glm::vec3 endDegrees, float duration) {
  return OnNode<glm::vec3>(
      node, [&node] { return node.LocalEulerAngles(); }, [&node](const glm::vec3& v) { node.SetLocalEulerAngles(v); },
      endDegrees, duration);
}

std::shared_ptr<ValueTween<glm::vec4>> Color(std::function<glm::vec4()> getter,
                                             std::function<void(const glm::vec4&)> setter, glm::vec4 end,
                                             float duration) {
  return To<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

// The sequence is registered while empty, with a duration of 0. Fill it before the next step, or
// it completes there and is dropped.
std::shared_ptr<Sequence> NewSequence() {
  auto made = std::make_shared<Sequence>();
  Tweens::Current().Add(made);
  return made;
}

// A negative time counts as 0 and completes in the first step.
std::shared_ptr<Sequence> Wait(float seconds) {
  auto made = NewSequence();
  made->AppendInterval(seconds);
  return made;
}

}  // namespace tween
}  // namespace engine
