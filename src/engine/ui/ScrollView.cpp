#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/matrix.hpp>

namespace engine::ui {

void ScrollView::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  if (!viewport_) viewport_ = Ref<RectTransform>(rect_);
  motion_.SetOnChanged([this](glm::vec2 normalized) { Moved(normalized); });
}

void ScrollView::OnEnable() { canvas_ = Ref<Canvas>(GetNode().GetComponentInParent<Canvas>()); }

void ScrollView::OnDisable() {
  motion_.EndDrag();
  motion_.SetVelocity(glm::vec2(0));
}

void ScrollView::SetContent(RectTransform* content) {
  content_ = Ref<RectTransform>(content);
  if (content != nullptr) {
    applied_ = content->AnchoredPosition();
    motion_.Place(applied_);
  }
}

std::uint8_t ScrollView::PointerKinds() const {
  return IsActiveAndEnabled() && content_ ? static_cast<std::uint8_t>(kPointerDrag | kPointerScroll) : 0;
}

// The viewport and the content's bounds (at zero offset) in the viewport's space.
void ScrollView::Sync() {
  RectTransform* content = content_.TryGet();
  RectTransform* viewport = viewport_.TryGet();
  if (content == nullptr || viewport == nullptr) return;
  glm::vec2 position = content->AnchoredPosition();
  if (position != applied_) {
    motion_.Place(position);
    applied_ = position;
  }
  // Resolved first: that places the content's node.
  ui::Rect local = content->GetRect();
  ui::Rect view = viewport->GetRect();
  glm::mat4 toViewport = glm::inverse(viewport->GetNode().WorldMatrix()) * content->GetNode().WorldMatrix();
  glm::vec2 lo{INFINITY};
  glm::vec2 hi{-INFINITY};
  for (glm::vec2 c :
       {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y), glm::vec2(local.Max().x, local.min.y)}) {
    glm::vec2 p(toViewport * glm::vec4(c, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  motion_.SetGeometry(view, ui::Rect::FromMinMax(lo - position, hi - position), content->Pivot());
}

void ScrollView::Moved(glm::vec2 normalized) {
  Follow();
  OnValueChanged.Emit(normalized);
}

// The motion reports a change only when the normalized position changes, and content shorter than the
// viewport reads the same wherever it is: the content follows every move, reported or not, so that it
// goes with the finger and springs back to its rest.
void ScrollView::Follow() {
  RectTransform* content = content_.TryGet();
  if (content == nullptr || motion_.Position() == applied_) return;
  applied_ = motion_.Position();
  content->SetAnchoredPosition(applied_);
}

glm::vec2 ScrollView::Pointer(const PointerEvent& e) const {
  Canvas* canvas = canvas_.TryGet();
  RectTransform* viewport = viewport_.TryGet();
  if (canvas == nullptr || viewport == nullptr) return e.position;
  return canvas->ScreenToLocal(*viewport, e.position);
}

// Only the glide: content pulled past an end still springs back.
void ScrollView::OnPotentialDrag(const PointerEvent& /*e*/) { motion_.SetVelocity(glm::vec2(0)); }

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  Sync();
  motion_.BeginDrag(Pointer(e));
}

void ScrollView::OnDrag(const PointerEvent& e) {
  Sync();
  motion_.Drag(Pointer(e));
  Follow();
}

void ScrollView::OnEndDrag(const PointerEvent& /*e*/) { motion_.EndDrag(); }

void ScrollView::OnScroll(const PointerEvent& e) {
  Sync();
  motion_.Wheel(e.scroll);
  Follow();
}

void ScrollView::LateUpdate() {
  Sync();
  motion_.Update(Time::Current().UnscaledDelta());
  Follow();
}

glm::vec2 ScrollView::NormalizedPosition() {
  Sync();
  return motion_.NormalizedPosition();
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  Sync();
  motion_.SetNormalizedPosition(position);
  Follow();
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  Sync();
  motion_.SetNormalizedPosition(value, 1);
  Follow();
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  Sync();
  motion_.SetNormalizedPosition(value, 0);
  Follow();
}

}  // namespace engine::ui
