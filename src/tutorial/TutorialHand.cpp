#include "tutorial/TutorialHand.h"

#include "gameplay/camera/IGameplayCameraController.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quarnel::Pellion {

void TutorialHand::Awake() {
  RegisterAnimationEvent(ShowEndEvent, [this](const engine::AnimationEvent& /*event*/) { OnShowAnimationEnd(); });
  RegisterAnimationEvent(HideEndEvent, [this](const engine::AnimationEvent& /*event*/) { OnHideAnimationEnd(); });
}

void TutorialHand::Fire(const std::string& trigger) {
  if (animator != nullptr) animator->SetTrigger(trigger);
}

void TutorialHand::Show() {
  if (isHiddenCompletely || state_ == HandState::Showing || state_ == HandState::Shown) return;
  state_ = HandState::Showing;
  Fire("Show");
}

void TutorialHand::Hide() {
  if (isHiddenCompletely || state_ == HandState::Hidding || state_ == HandState::Hidden) return;
  state_ = HandState::Hidding;
  Fire("Hide");
}

void TutorialHand::Tap() {
  if (isHiddenCompletely || state_ == HandState::Hidden) return;
  action = "Tap";
  Fire(action);
}

void TutorialHand::DoubleTap() {
  if (isHiddenCompletely || state_ == HandState::Hidden) return;
  action = "DoubleTap";
  Fire(action);
}

void TutorialHand::ZoomIn() {
  if (isHiddenCompletely) return;
  action = "ZoomIn";
  Fire(action);
}

void TutorialHand::ZoomOut() {
  if (isHiddenCompletely) return;
  action = "ZoomOut";
  Fire(action);
}

void TutorialHand::HideCompletely() {
  Hide();
  isHiddenCompletely = true;
}

void TutorialHand::Move(engine::Node* startTarget, engine::Node* endTarget) {
  movementParam = 0;
  isMovementEnabled = true;
  movementStartTarget = startTarget;
  movementEndTarget = endTarget;
}

void TutorialHand::OnShowAnimationEnd() {
  state_ = HandState::Shown;
  OnShown.Emit();
}

void TutorialHand::OnHideAnimationEnd() {
  state_ = HandState::Hidden;
  OnHidden.Emit();
}

void TutorialHand::RefreshCanvas() {
  engine::Node* parent = GetNode().Parent();
  if (parentSeen_ && lastParent.TryGet() == parent) return;
  parentSeen_ = true;
  lastParent = parent;
  canvas = TutorialPlacement::FindCanvas(GetNode());
}

void TutorialHand::PlaceAt(glm::vec3 point) {
  RefreshCanvas();
  TutorialPlacement::Place(GetNode(), canvas, targetsLayer_, point);
  KeepArtOnCanvas();
}

void TutorialHand::PointAt(const engine::ui::RectTransform& target, float reach) {
  const auto corners = target.WorldCorners();
  const engine::Node& self = GetNode();
  SetTargetSize(glm::abs(glm::vec2(self.InverseTransformPoint(corners[2]) - self.InverseTransformPoint(corners[0]))),
                reach);
  PlaceAt((corners[0] + corners[2]) * 0.5F);
}

void TutorialHand::PointAt(const engine::Node& target, float reach) {
  if (const auto* rect = target.GetComponent<engine::ui::RectTransform>()) return PointAt(*rect, reach);
  PlaceAt(target);
}

void TutorialHand::SetTargetSize(glm::vec2 size, float reach) {
  targetSize_ = glm::max(size, glm::vec2(0));
  reach_ = reach;
  if (ripple != nullptr) {
    // Round a target, the ring starts on its edge and spreads out, leaving its face clear; with no
    // target it spreads from the fingertip.
    const glm::vec2 side = targetSize_ == glm::vec2(0) ? glm::vec2(rippleSize) : targetSize_ + 2 * rippleStroke;
    ripple->SetSprite(engine::ui::kit::RingSprite(std::min(side.x, side.y) / 2, rippleStroke));
    ripple->GetRectTransform().SetSizeDelta(side);
  }
  KeepArtOnCanvas();
}

// A button at the bottom of the screen would have the palm below it, off the screen: the hand then
// comes from above. Decided each time it is placed and each frame, so that it turns back once there is
// room. The fingertip stands short of the point by the target's reach, on the side the art comes from.
void TutorialHand::KeepArtOnCanvas() {
  if (art == nullptr) return;
  const float gap = targetSize_.y / 2 * reach_;
  bool over = false;
  if (canvas != nullptr) {
    const engine::Node& space = canvas->GetNode();
    const engine::ui::Rect area = canvas->GetRectTransform().GetRect();
    const auto height = [&](float y) { return space.InverseTransformPoint(GetNode().TransformPoint({0, y, 0})).y; };
    over = height(-gap - artReach.x) < area.min.y && height(gap + artReach.x) <= area.Max().y;
  }
  art->SetLocalRotation(over ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) : glm::quat(1, 0, 0, 0));
  art->SetLocalPosition({0, over ? gap : -gap, 0});
}

void TutorialHand::PlaceAt(const engine::Node& target) { PlaceAt(target.Position()); }

void TutorialHand::Sweep() {
  engine::Node* start = movementStartTarget.TryGet();
  engine::Node* end = movementEndTarget.TryGet();
  if (start == nullptr || end == nullptr) {
    // A target went with its scene: the sweep ends where it stands.
    movementParam = 1;
  } else {
    const glm::vec3 from = start->Position();
    const glm::vec3 to = end->Position();
    const float distance = glm::distance(from, to);
    float speed = movementSpeed;
    if (targetsLayer_ == Layer::World) {
      const auto camera = GameplayCamera();
      speed = worldMovementSpeed / (camera && camera->Zoom() > 0 ? camera->Zoom() : 1.0F);
    }
    movementParam = distance <= 0
                        ? 1.0F
                        : std::clamp(movementParam + speed * engine::Time::Current().Delta() / distance, 0.0F, 1.0F);
    PlaceAt(from + (to - from) * movementParam);
  }
  if (movementParam >= 1) {
    isMovementEnabled = false;
    OnTargetReached.Emit();
  }
}

void TutorialHand::Update() {
  RefreshCanvas();
  if (state_ == HandState::Shown && isMovementEnabled && movementParam < 1) {
    Sweep();
    return;
  }
  if (engine::Node* target = followTransform_.TryGet()) {
    PlaceAt(*target);
  } else {
    // Put in place by its owner, or by a layout around it.
    KeepArtOnCanvas();
  }
}

}  // namespace Quarnel::Pellion
