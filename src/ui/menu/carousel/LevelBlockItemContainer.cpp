/*
 * Stands in for one block in the list at its full height, so the scroll length stays right whether
 * or not a view is present. Awake finds or adds the layout element that Initialize needs to set
 * that height; Fill and Clear then attach and detach a borrowed view.
 */
#include "ui/menu/carousel/LevelBlockItemContainer.h"

#include "utils/helpers/Helpers.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::UI {

void LevelBlockItemContainer::Awake() {
  rectTransform_ = &engine::ui::RectTransform::Of(GetNode());
  layoutElement_ = GetComponent<engine::ui::LayoutElement>();
  if (layoutElement_ == nullptr) layoutElement_ = GetNode().AddComponent<engine::ui::LayoutElement>();
}

void LevelBlockItemContainer::Initialize(int index, const ICarouselItemDefinition* definition) {
  index_ = index;
  definition_ = definition;
  GetNode().SetName(fmt::format("block: {0}", index));
  CalculateRect(definition != nullptr ? definition->GetItemHeight() : 0);
}

void LevelBlockItemContainer::CalculateRect(float height) {
  if (layoutElement_ != nullptr) layoutElement_->SetPreferredHeight(height);
}

// The limits are strict: with a viewport from 0 to 2000 and a threshold of 1000, a top edge at
// -900 is in bound and one at -1000 is not.
bool LevelBlockItemContainer::IsInBound(const Bounds& viewport, float threshold) const {
  if (rectTransform_ == nullptr) return false;
  const auto [low, high] = Foundation::Utils::RectTransformExtensions::GetWorldBounds(*rectTransform_);
  const auto& [viewLow, viewHigh] = viewport;
  return low.y - viewHigh.y < threshold && viewLow.y - high.y < threshold && viewLow.x - high.x < threshold &&
         low.x - viewHigh.x < threshold;
}

void LevelBlockItemContainer::Fill(LevelsBlockView* view) {
  view_ = view;
  if (view == nullptr || definition_ == nullptr) return;
  // Drops buttons left from an earlier use, because Initialize adds to them.
  view->Dispose();
  view->Initialize(*definition_);
}

void LevelBlockItemContainer::Clear() {
  if (auto* view = view_.TryGet()) view->Dispose();
  view_ = nullptr;
}

}  // namespace Quarnel::Pellion::UI
