#pragma once
// A content-size fitter that is also a layout element: when a layout asks it for its sizes along an axis,
// it takes them from the other layout element on its node (the priority one higher, for the width), lays
// out the layout group on its node at once and fits its own rectangle, so that an enclosing layout sees
// the size that this frame's content needs.
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/RectLayout.h"

namespace Quarnel::Foundation::UI {

class ImmediateContentSizeFitter final : public engine::ui::LayoutElement {
 public:
  ImmediateContentSizeFitter();

  void CalculateLayoutInput(engine::ui::Axis axis) override;
  engine::ui::AxisSizes Sizes(engine::ui::Axis axis) const override { return own_[static_cast<int>(axis)]; }
  int Priority() const override { return priority_; }
  void SetFit(engine::ui::Axis axis, engine::ui::FitMode mode) { fit_[static_cast<int>(axis)] = mode; }

 private:
  void PickTargets();

  engine::ui::LayoutGroup* group_ = nullptr;
  engine::ui::LayoutElement* element_ = nullptr;
  engine::ui::AxisSizes own_[2] = {{0, 0, 1}, {0, 0, 1}};
  int priority_ = 1;
  engine::ui::FitMode fit_[2] = {engine::ui::FitMode::PreferredSize, engine::ui::FitMode::PreferredSize};
};

}  // namespace Quarnel::Foundation::UI
