#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end and a handle
// that sits at the value; pressing or dragging along it sets the value.
#include "engine/scene/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cstdint>

namespace engine::ui {

class Slider : public Selectable {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  Signal<float> OnValueChanged;

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 protected:
  std::uint8_t ExtraKinds() const override { return kPointerDrag; }

 private:
  void Set(float value, bool notify);
  void SetFromPointer(const PointerEvent& e);
  void UpdateVisuals();
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Direction direction_ = Direction::LeftToRight;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine::ui
