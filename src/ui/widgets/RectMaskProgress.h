/*
 * Declares two components that turn a fraction into a visible bar. The masked one keeps its amount
 * within 0 and 1 and watches its own layout each frame, while the stretched one recalculates only
 * on Awake, SetRects and SetValue, and announces each new value through a signal. The rectangles
 * are not owned.
 */
#pragma once
// Progress bars: one clips its filler with a rectangular mask, the other stretches a fill rectangle.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace Quarnel::Pellion {

class RectMaskProgress : public engine::Component {
 public:
  enum class FillAlignment : std::uint8_t { Horizontal = 0, Vertical = 1 };
  enum class HorizontalOrigin : std::uint8_t { Left = 0, Right = 1 };
  enum class VerticalOrigin : std::uint8_t { Top = 0, Bottom = 1 };

  float FillAmount() const { return fillAmount; }
  // Clamped to [0, 1]; refreshes the mask.
  void SetFillAmount(float amount);
  engine::ui::Graphic* Filler() const { return filler_; }
  void SetFiller(engine::ui::Graphic* filler) { filler_ = filler; }

  // Alignment and origins are only stored here; they show at the next refresh, so set them before
  // the fill amount.
  void SetAlignment(FillAlignment alignment) { alignment_ = alignment; }
  void SetHorizontalOrigin(HorizontalOrigin origin) { horizontalOrigin = origin; }
  void SetVerticalOrigin(VerticalOrigin origin) { verticalOrigin = origin; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();

  FillAlignment alignment_ = FillAlignment::Horizontal;
  HorizontalOrigin horizontalOrigin = HorizontalOrigin::Left;
  VerticalOrigin verticalOrigin = VerticalOrigin::Top;
  float fillAmount = 1;
  engine::ui::Graphic* filler_ = nullptr;
  engine::ui::RectMask* mask_ = nullptr;
  // The layout at the last refresh, which Update compares with the current one.
  glm::mat4 lastWorld_{0};
  engine::ui::Rect lastRect_;
};

// The fill's width follows the value, never below `minValue`.
class ProgressBarStrecthRect : public engine::Component {
 public:
  void SetRects(engine::ui::RectTransform* main, engine::ui::RectTransform* fill);
  // Applies from the next SetValue; the current value is not raised.
  void SetMinValue(float value) { minValue = value; }
  float Value() const { return value_; }
  void SetValue(float value);
  // Carries the value after the minimum was applied: setting 0 with the default minimum emits
  // 0.05.
  engine::Signal<float> OnUpdatedValue;

 protected:
  void Awake() override { Refresh(); }

 private:
  void Refresh();

  engine::ui::RectTransform* main_ = nullptr;
  engine::ui::RectTransform* fill_ = nullptr;
  float minValue = 0.05F;
  float value_ = 0;
};

}  // namespace Quarnel::Pellion
