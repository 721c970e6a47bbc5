/*
 * Implements small screen effects that work independently of each other. The overlap handler, the
 * tint and the follower check their condition in Update and write to the scene only when something
 * has to change. The fade runs once from Start as a tween, and the idle element waits for a call
 * to Idle.
 */
#include "ui/widgets/Effects.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quarnel::Pellion {

// The resting place is read once, here; Update measures the offset from it, so offsets do not add
// up over frames.
void UIOverlapPositionHandler::Start() { initialPosition = GetNode().LocalPosition(); }

// Takes the node's position as the rectangle's centre and ignores rotation. A size of 100 by 40 at
// scale 0.5 becomes 50 by 20; centred on (10, 10), its lower corner is (-15, 0).
engine::ui::Rect UIOverlapPositionHandler::WorldRect(engine::ui::RectTransform& rect) {
  auto& node = rect.GetNode();
  const glm::vec3 scale = node.LossyScale();
  const glm::vec2 size = rect.Size() * glm::vec2(scale.x, scale.y);
  const glm::vec3 centre = node.Position();
  return {glm::vec2(centre.x, centre.y) - size * 0.5F, size};
}

void UIOverlapPositionHandler::Update() {
  const auto mine = WorldRect(engine::ui::RectTransform::Of(GetNode()));
  const bool overlaps = std::ranges::any_of(targetsToCheckOverlap, [&](engine::ui::RectTransform* target) {
    return target != nullptr && target->IsAlive() && !mine.Intersect(WorldRect(*target)).Empty();
  });
  const glm::vec3 wanted = overlaps ? initialPosition + glm::vec3(offset_, 0) : initialPosition;
  if (GetNode().LocalPosition() != wanted) GetNode().SetLocalPosition(wanted);
}

void FadeInAnimation::Configure(float duration, float delay, float startValue, float endValue) {
  fadeInDuration = duration;
  fadeInDelay = delay;
  startValue_ = startValue;
  endValue_ = endValue;
}

void FadeInAnimation::Start() {
  if (target_ == nullptr) target_ = GetNode().GetComponent<engine::ui::CanvasGroup>();
  if (target_ == nullptr) return;
  // Set before the tween begins, so that the group already has its start value during the delay.
  target_->SetAlpha(startValue_);
  engine::Ref<engine::ui::CanvasGroup> group = target_;
  engine::Ref<FadeInAnimation> self = this;
  engine::tween::FromTo<float>(startValue_, endValue_, fadeInDuration,
                               [group](const float& alpha) {
                                 if (group) group->SetAlpha(alpha);
                               })
      ->SetDelay(fadeInDelay)
      .SetTarget(*this)
      .OnComplete([self] {
        if (self) self->onCompletedFadeIn.Emit();
      });
}

void AnimatedIdleElement::Idle() {
  if (animator_ == nullptr) animator_ = GetNode().GetComponent<engine::Animator>();
  if (animator_ != nullptr) animator_->SetTrigger("Idle");
}

void Colorizer::Update() {
  // oldColor is empty at first, so the first Update tints even when TintColor is still the
  // default. Renderers added later stay untinted until the colour changes.
  if (oldColor && *oldColor == TintColor) return;
  oldColor = TintColor;
  // Each renderer keeps its own copy of the material once tinted, so that a shared one is untouched.
  for (auto* renderer : GetNode().GetComponentsInChildren<engine::Renderer>()) {
    auto material = renderer->GetMaterial();
    if (!material) continue;
    const auto current = material->parameters.Find("_TintColor");
    if (!current) continue;
    // With the flag off, the tint goes into the material as it is, and whatever else shares that
    // material changes too.
    if (UseInstanceWhenNotEditorMode) {
      material = std::make_shared<engine::Material>(*material);
      renderer->SetMaterial(material);
    }
    // The material keeps its own alpha; only red, green and blue come from TintColor.
    material->parameters.Set("_TintColor", glm::vec4(TintColor.r, TintColor.g, TintColor.b, current->a));
  }
  if (auto* light = GetNode().GetComponentInChildren<engine::Light>()) {
    light->SetColor({TintColor.r, TintColor.g, TintColor.b});
  }
}

void Follower::Awake() {
  if (activateOnAwake) state_ = FollowState::Following;
}

void Follower::Update() {
  if (target_ == nullptr || !target_->IsAlive() || !IsFollowing()) return;
  const glm::vec3 here = GetNode().Position();
  const glm::vec3 there = target_->Position();
  const float step = speed_ * engine::Time::Current().Delta();
  const float distance = glm::distance(here, there);
  // At speed 100 and a frame of 0.02 s the step is 2, so a target 1.5 away is reached exactly
  // instead of overshot. This branch also keeps a distance of zero out of the division below. The
  // state stays Following, so OnReached is raised on each frame spent at the target until someone
  // changes it.
  if (distance <= step) {
    GetNode().SetPosition(there);
    OnReached.Emit();
    return;
  }
  GetNode().SetPosition(here + (there - here) / distance * step);
}

}  // namespace Quarnel::Pellion
