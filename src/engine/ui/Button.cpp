/*
 * Passes a pointer click on to OnClick, unless the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent& /*e*/) {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Emit();
}

}  // namespace engine::ui
