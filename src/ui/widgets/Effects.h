/*
 * Declares independent components that are set up through their setters and then run from the
 * engine's callbacks. Those that can find their own target look on their node when none was given.
 * Targets are held as plain pointers and are not owned, and the outcome of a fade or a follow is
 * reported through a signal.
 */
#pragma once
// Small self-contained effects placed on screens: an element that steps aside while it overlaps
// others, a fade-in, an idle animation, a tint for 3D children, and a follower that glides to a target.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Quarnel::Pellion {

// Shifts its node by the offset while its rectangle meets that of a living target, and otherwise
// puts it back where it was at Start.
class UIOverlapPositionHandler : public engine::Component {
 public:
  void SetTargets(std::vector<engine::ui::RectTransform*> targets) { targetsToCheckOverlap = std::move(targets); }
  // In the node's local space, added to the position read at Start.
  void SetOffset(glm::vec2 offset) { offset_ = offset; }

 protected:
  void Start() override;
  void Update() override;

 private:
  static engine::ui::Rect WorldRect(engine::ui::RectTransform& rect);

  std::vector<engine::ui::RectTransform*> targetsToCheckOverlap;
  glm::vec2 offset_{0};
  glm::vec3 initialPosition{0};
};

// Fades a canvas group once. Target and values are read in Start, so they must be set before it;
// later changes do not affect the running fade.
class FadeInAnimation : public engine::Component {
 public:
  void SetTarget(engine::ui::CanvasGroup* target) { target_ = target; }
  void Configure(float duration, float delay, float startValue, float endValue);
  engine::Signal<> onCompletedFadeIn;

 protected:
  void Start() override;

 private:
  engine::ui::CanvasGroup* target_ = nullptr;
  float fadeInDuration = 0.5F;
  float fadeInDelay = 0;
  float startValue_ = 0;
  float endValue_ = 1;
};

class AnimatedIdleElement : public engine::Component {
 public:
  void SetAnimator(engine::Animator* animator) { animator_ = animator; }
  void Idle();

 private:
  engine::Animator* animator_ = nullptr;
};

// Tints the renderers below it whose material has "_TintColor", and the first light below it.
class Colorizer : public engine::Component {
 public:
  glm::vec4 TintColor{1};
  bool UseInstanceWhenNotEditorMode = true;

 protected:
  void Update() override;

 private:
  // The colour last applied; empty until the first tint.
  std::optional<glm::vec4> oldColor;
};

// Moves in a straight line at a constant speed, in world units per second, while the state is
// Following and the target is alive.
class Follower : public engine::Component {
 public:
  enum class FollowState : std::uint8_t { None = 0, Following = 1 };

  engine::Node* Target() const { return target_; }
  void SetTarget(engine::Node* target) { target_ = target; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Read once in Awake; after that, use SetState to start or stop.
  void SetActivateOnAwake(bool value) { activateOnAwake = value; }
  FollowState State() const { return state_; }
  void SetState(FollowState state) { state_ = state; }
  bool IsFollowing() const { return state_ == FollowState::Following; }

  void AddOnReachedListener(engine::Listener<> listener) { OnReached.Connect(std::move(listener)); }
  void RemoveOnReachedListener(const engine::Listener<>& listener) { OnReached.Disconnect(listener); }
  engine::Signal<> OnReached;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Node* target_ = nullptr;
  float speed_ = 100;
  bool activateOnAwake = false;
  FollowState state_ = FollowState::None;
};

}  // namespace Quarnel::Pellion
