/*
 * Answers a layout pass for one axis by finding its sources, copying the other element's sizes,
 * laying out the group and then resizing its own rectangle. The order matters because the final
 * size draws on both earlier results; own_ and priority_ keep what Sizes and Priority return.
 */
#include "utils/ui/ImmediateContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Quarnel::Foundation::UI {

ImmediateContentSizeFitter::ImmediateContentSizeFitter() = default;

void ImmediateContentSizeFitter::PickTargets() {
  // A target that was found is kept; a missing one is looked up again on the next pass.
  if (group_ == nullptr) group_ = GetNode().GetComponent<engine::ui::LayoutGroup>();
  if (element_ == nullptr) {
    std::vector<engine::ui::LayoutElement*> elements;
    GetNode().GetComponents(elements);
    for (auto* element : elements) {
      // This class is itself a LayoutElement, so without this test it could pick itself and read
      // its own sizes.
      if (element != this) {
        element_ = element;
        break;
      }
    }
  }
}

void ImmediateContentSizeFitter::CalculateLayoutInput(engine::ui::Axis axis) {
  PickTargets();
  const int index = static_cast<int>(axis);
  if (element_ != nullptr) {
    own_[index] = element_->Sizes(axis);
    if (axis == engine::ui::Axis::Horizontal) priority_ = element_->Priority() + 1;
  }
  if (group_ != nullptr) {
    group_->Measure(axis);
    group_->Arrange(axis);
  }
  auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return;
  // Its own values outrank the group's (priority 0); a value it leaves unset (-1) comes from the group.
  // Not through the rectangle's layout sizes: those would ask this element again.
  const auto measured = group_ != nullptr ? group_->Measured(axis) : engine::ui::AxisSizes{};
  const auto& own = own_[index];
  // Own sizes of {50, -1, -1} with measured sizes of {30, 240, 0} give {50, 240, 0}.
  const engine::ui::AxisSizes sizes{own.min >= 0 ? own.min : measured.min,
                                    own.preferred >= 0 ? own.preferred : measured.preferred,
                                    own.flexible >= 0 ? own.flexible : measured.flexible};
  const float current = axis == engine::ui::Axis::Horizontal ? rect->Size().x : rect->Size().y;
  rect->SetSizeWithCurrentAnchors(axis, engine::ui::FittedSize(fit_[index], sizes, current));
}

}  // namespace Quarnel::Foundation::UI
