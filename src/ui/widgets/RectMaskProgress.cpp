/*
 * Draws progress in two ways: by padding a mask so that it cuts off the empty part, or by changing
 * the size of a fill rectangle. Both turn the stored fraction into lengths in Refresh, so a change
 * of value or layout must lead there.
 */
#include "ui/widgets/RectMaskProgress.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Quarnel::Pellion {

void RectMaskProgress::Awake() {
  mask_ = GetNode().GetComponent<engine::ui::RectMask>();
  Refresh();
}

void RectMaskProgress::SetFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0F, 1.0F);
  Refresh();
}

void RectMaskProgress::Update() {
  // Follows the bar when it is moved or resized.
  const auto& world = GetNode().WorldMatrix();
  const auto rect = engine::ui::RectTransform::Of(GetNode()).GetRect();
  // Comparing with the last seen layout saves setting the padding on frames where nothing moved.
  if (world != lastWorld_ || !(rect == lastRect_)) Refresh();
}

void RectMaskProgress::Refresh() {
  if (mask_ == nullptr) mask_ = GetNode().GetComponent<engine::ui::RectMask>();
  // Recorded even when there is no mask, so that Update does not call Refresh on each frame for an
  // unchanged layout.
  lastWorld_ = GetNode().WorldMatrix();
  lastRect_ = engine::ui::RectTransform::Of(GetNode()).GetRect();
  if (mask_ == nullptr) return;
  const bool horizontal = alignment_ == FillAlignment::Horizontal;
  // The length to hide. A bar 200 wide at 0.25 hides 150, on the right when it fills from the
  // left.
  const float k = (1 - fillAmount) * (horizontal ? lastRect_.Width() : lastRect_.Height());
  // Padding is left, bottom, right, top.
  if (horizontal) {
    mask_->SetPadding(horizontalOrigin == HorizontalOrigin::Left ? glm::vec4(0, 0, k, 0) : glm::vec4(k, 0, 0, 0));
  } else {
    mask_->SetPadding(verticalOrigin == VerticalOrigin::Top ? glm::vec4(0, k, 0, 0) : glm::vec4(0, 0, 0, k));
  }
}

void ProgressBarStrecthRect::SetRects(engine::ui::RectTransform* main, engine::ui::RectTransform* fill) {
  main_ = main;
  fill_ = fill;
  Refresh();
}

void ProgressBarStrecthRect::SetValue(float value) {
  value_ = std::max(value, minValue);
  Refresh();
  OnUpdatedValue.Emit(value_);
}

void ProgressBarStrecthRect::Refresh() {
  if (main_ == nullptr || fill_ == nullptr) return;
  // With a main size delta of 200 and a value of 0.25, the fill gets -150; at 1 it gets 0.
  fill_->SetSizeDelta({-main_->SizeDelta().x * (1 - value_), 0});
}

}  // namespace Quarnel::Pellion
