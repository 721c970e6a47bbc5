#pragma once
// Pressed and released over itself without dragging: OnClick.
#include "engine/scene/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  Signal<> OnClick;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::uint8_t ExtraKinds() const override { return kPointerClick; }
};

}  // namespace engine::ui
