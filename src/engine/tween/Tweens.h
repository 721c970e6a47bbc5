#pragma once
// The tweens of one run, stepped in the frame's "tweens" step, and the ways to make them. A tween
// made here runs from the next tweens step on; keep the returned pointer to pause, kill or await it.
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Tweens {
 public:
  // The runner of the running engine; throws InvalidOperationError when none runs.
  static Tweens& Current();

  void Add(std::shared_ptr<Tween> tween);
  void Step(float scaledDelta, float unscaledDelta);
  // Kills every tween whose target is `target` (completing them first when asked).
  void Kill(const Object& target, bool complete = false);
  void KillAll();
  bool IsTweening(const Object& target) const;
  std::size_t Count() const { return active_.size(); }

 private:
  std::vector<std::shared_ptr<Tween>> active_;
  std::vector<std::shared_ptr<Tween>> added_;
  bool stepping_ = false;
};

namespace tween {

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                  float duration) {
  auto made = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  Tweens::Current().Add(made);
  return made;
}

template <class T>
std::shared_ptr<ValueTween<T>> FromTo(T start, T end, float duration, std::function<void(const T&)> setter) {
  auto made = std::make_shared<ValueTween<T>>(start, end, duration, std::move(setter));
  Tweens::Current().Add(made);
  return made;
}

// Node tweens: the node is their target.
std::shared_ptr<ValueTween<glm::vec3>> Move(Node& node, glm::vec3 end, float duration);
std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(Node& node, glm::vec3 end, float duration);
std::shared_ptr<ValueTween<glm::vec3>> Scale(Node& node, glm::vec3 end, float duration);
std::shared_ptr<ValueTween<glm::quat>> Rotate(Node& node, glm::quat end, float duration);
// Through Euler angles in degrees, so that a turn of 360 is a full turn, not none.
std::shared_ptr<ValueTween<glm::vec3>> RotateEuler(Node& node, glm::vec3 endDegrees, float duration);
// A colour (or any 4-vector) through its accessors; set a target to tie it to an object.
std::shared_ptr<ValueTween<glm::vec4>> Color(std::function<glm::vec4()> getter,
                                             std::function<void(const glm::vec4&)> setter, glm::vec4 end,
                                             float duration);
std::shared_ptr<Sequence> NewSequence();
// A tween of nothing that completes after `seconds`: a timer with callbacks.
std::shared_ptr<Sequence> Wait(float seconds);

}  // namespace tween
}  // namespace engine
