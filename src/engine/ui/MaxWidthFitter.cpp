/*
 * Recomputes equal left and right offsets whenever the component is enabled, its maximum changes
 * while active, or the parent's dimensions change.
 */
#include "engine/ui/MaxWidthFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void MaxWidthFitter::Awake() { rect_ = &RectTransform::Of(GetNode()); }

void MaxWidthFitter::SetMaxWidth(float width) {
  maxWidth_ = width;
  if (IsActiveAndEnabled()) Apply();
}

void MaxWidthFitter::OnEnable() {
  parent_ = rect_->ParentRect();
  if (auto* parent = parent_.TryGet()) parent->DimensionsChanged.Connect(this, &MaxWidthFitter::Apply);
  Apply();
}

void MaxWidthFitter::OnDisable() {
  // Undoes the connection made in OnEnable, if the parent still exists.
  if (auto* parent = parent_.TryGet()) parent->DimensionsChanged.Disconnect(this, &MaxWidthFitter::Apply);
  parent_ = nullptr;
}

void MaxWidthFitter::Apply() {
  const auto* parent = parent_.TryGet();
  if (parent == nullptr) return;
  const float span = parent->Size().x * (rect_->AnchorMax().x - rect_->AnchorMin().x);
  // A 1920 wide span with a maximum of 1080 gives 420 on each side; a narrower span gives 0,
  // filling it.
  const float inset = std::max(0.0F, (span - maxWidth_) * 0.5F);
  const glm::vec2 low = rect_->OffsetMin();
  const glm::vec2 high = rect_->OffsetMax();
  // Unchanged offsets are not written again.
  if (low.x == inset && high.x == -inset) return;
  rect_->SetOffsetMin({inset, low.y});
  rect_->SetOffsetMax({-inset, high.y});
}

}  // namespace engine::ui
