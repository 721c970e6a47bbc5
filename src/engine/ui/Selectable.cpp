/*
 * Turns pointer presses into a tint on the target graphic and a scale on the node. The press and
 * release handlers change pressed_, and ApplyTint picks the colour from it and from
 * IsInteractable. The scale runs apart from that: a press sets it at once, and Update eases it
 * back while scaled_ stays true. Awake has to run first, since IsInteractable answers false while
 * rect_ is null.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void Selectable::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  if (!target_) target_ = Ref<Graphic>(rect_->GetGraphic());
}

void Selectable::OnDestroy() {}

void Selectable::OnEnable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  if (scaled_) GetNode().SetLocalScale(restScale_);
  scaled_ = false;
  pressed_ = false;
  releaseLeft_ = 0;
  ApplyTint();
}

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  if (!value) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && rect_ != nullptr && CanvasGroup::AllowsInteraction(*rect_);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The graphic let go of returns to a white tint, or it would keep the last look's colour.
  if (Graphic* old = target_.TryGet()) old->SetTint(glm::vec4(1));
  target_ = Ref<Graphic>(graphic);
  ApplyTint();
}

void Selectable::SetLook(const SelectableLook& look) {
  look_ = look;
  ApplyTint();
}

std::uint8_t Selectable::PointerKinds() const {
  if (!IsActiveAndEnabled() || !IsInteractable()) return 0;
  return static_cast<std::uint8_t>(kPointerDown | ExtraKinds());
}

void Selectable::OnPointerDown(const PointerEvent& /*e*/) {
  pressed_ = true;
  ApplyTint();
  if (look_.pressedScale != 1) {
    // A press during the way back keeps the old rest scale; reading the node now would take a
    // half-returned scale for it.
    if (!scaled_) restScale_ = GetNode().LocalScale();
    scaled_ = true;
    releaseLeft_ = 0;
    GetNode().SetLocalScale(restScale_ * look_.pressedScale);
  }
}

void Selectable::OnPointerUp(const PointerEvent& /*e*/) {
  pressed_ = false;
  ApplyTint();
  if (scaled_) releaseLeft_ = look_.releaseSeconds;
}

void Selectable::Update() {
  bool interactable = IsInteractable();
  // Canvas groups above can change without a call here, so the state is compared on each update.
  if (interactable != shownInteractable_) ApplyTint();
  if (!scaled_ || pressed_) return;
  float dt = Time::Current().UnscaledDelta();
  releaseLeft_ = std::max(0.0F, releaseLeft_ - dt);
  // With pressedScale 0.9 and releaseSeconds 0.15, t is 0.5 after 0.075 s, eased is 0.75 and the
  // scale 0.975.
  float t = look_.releaseSeconds > 0 ? 1 - releaseLeft_ / look_.releaseSeconds : 1;
  float eased = 1 - (1 - t) * (1 - t);
  float scale = look_.pressedScale + (1 - look_.pressedScale) * eased;
  GetNode().SetLocalScale(restScale_ * scale);
  if (releaseLeft_ <= 0) scaled_ = false;
}

void Selectable::ApplyTint() {
  shownInteractable_ = IsInteractable();
  Graphic* target = target_.TryGet();
  if (target == nullptr) return;
  target->SetTint(!shownInteractable_ ? look_.disabled : pressed_ ? look_.pressed : look_.normal);
}

}  // namespace engine::ui
