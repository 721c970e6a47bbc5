/*
 * Registers groups and masks on their node's rectangle, where the canvas finds them as it walks
 * the tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }

void CanvasGroup::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->SetCanvasGroup(this);
}

void CanvasGroup::OnDestroy() {
  // Clears the slot only if it still holds this group, so a later one stays registered.
  if (rect_ != nullptr && rect_->GetCanvasGroup() == this) rect_->SetCanvasGroup(nullptr);
}

// Climbs from rect: a refusing group answers false at once, even one that ignores its parents.
bool CanvasGroup::AllowsInteraction(const RectTransform& rect) {
  for (const RectTransform* r = &rect; r != nullptr; r = r->ParentRect()) {
    const CanvasGroup* group = r->GetCanvasGroup();
    if (group == nullptr || !group->IsActiveAndEnabled()) continue;
    if (!group->Interactable()) return false;
    if (group->IgnoreParentGroups()) return true;
  }
  return true;
}

void RectMask::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->SetMask(this);
}

void RectMask::OnDestroy() {
  if (rect_ != nullptr && rect_->GetMask() == this) rect_->SetMask(nullptr);
}

}  // namespace engine::ui
