/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle. Value,
 * range, whole-number and pointer changes pass through Set, which limits the value, redraws and
 * then notifies; direction and rectangle changes only redraw. A pointer position becomes a
 * fraction along the axis and then a value, so dragging and code take the same path.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
int AxisOf(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * value); }

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = Ref<RectTransform>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = Ref<RectTransform>(handle);
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  // min_ may be larger than max_, and std::clamp needs its bounds in order.
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) value = std::round(value);
  bool changed = value != value_;
  value_ = value;
  // Redrawn even for an equal value, since a new range puts the same value at another fraction.
  UpdateVisuals();
  if (changed && notify) OnValueChanged.Emit(value_);
}

void Slider::UpdateVisuals() {
  int axis = AxisOf(direction_);
  float t = NormalizedValue();
  if (RectTransform* fill = fill_.TryGet()) {
    RectLayout l = fill->Layout();
    // Both anchors are reset first, so nothing stays from another direction. At t 0.3 the fill
    // spans 0 to 0.3, or 0.7 to 1 when reversed.
    l.anchorMin = glm::vec2(0);
    l.anchorMax = glm::vec2(1);
    if (Reversed(direction_)) {
      l.anchorMin[axis] = 1 - t;
    } else {
      l.anchorMax[axis] = t;
    }
    fill->SetLayout(l);
  }
  if (RectTransform* handle = handle_.TryGet()) {
    RectLayout l = handle->Layout();
    float at = Reversed(direction_) ? 1 - t : t;
    l.anchorMin[axis] = l.anchorMax[axis] = at;
    handle->SetLayout(l);
  }
}

void Slider::SetFromPointer(const PointerEvent& e) {
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (canvas == nullptr) return;
  int axis = AxisOf(direction_);
  glm::vec2 local = canvas->ScreenToLocal(GetRectTransform(), e.position);
  ui::Rect r = GetRectTransform().GetRect();
  if (r.size[axis] <= 0) return;
  // With r.min at -100 and a size of 200, a pointer at 50 gives t 0.75, which a reversed slider
  // takes as 0.25. A pointer past an end counts as at that end.
  float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0F, 1.0F);
  SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::OnBeginDrag(const PointerEvent& e) { SetFromPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e); }

}  // namespace engine::ui
