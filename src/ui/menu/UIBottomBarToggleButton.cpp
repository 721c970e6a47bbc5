/*
 * Shows a tab button as open or closed and passes clicks on its inner button to its listeners,
 * with the toggle itself as the argument. A click alone changes nothing here: the state changes
 * only through SetActive, which stores it and repaints through UpdateView.
 */
#include "ui/menu/UIBottomBarToggleButton.h"

namespace Quarnel::Pellion::UI {

void UIBottomBarToggleButton::SetActive(bool active) {
  isActive = active;
  UpdateView();
}

void UIBottomBarToggleButton::UpdateView() {
  if (auto* icon = image.TryGet()) {
    const auto& sprite = isActive ? activeSprite : inactiveSprite;
    icon->SetSprite(sprite);
    icon->SetEnabled(sprite != nullptr);
  }
  const glm::vec4 color = isActive ? activeFontColor : inactiveFontColor;
  if (auto* text = label.TryGet()) {
    text->SetColor(color);
    const auto& font = isActive ? activeFont : inactiveFont;
    // A state with no font of its own keeps the font set last, so both fonts are needed for the
    // label to change back.
    if (updateFonts && font) {
      engine::TextStyle style = text->Style();
      style.font = *font;
      text->SetStyle(style);
    }
  }
  if (auto* icon = glyph.TryGet()) icon->SetColor(color);
  if (auto* node = dot.TryGet()) node->SetActive(isActive);
}

glm::vec2 UIBottomBarToggleButton::GetIconLocalPosition() const {
  // The image wins over the glyph when both are set; with neither, the answer is {0, 0}.
  const engine::Node* icon = image ? &image->GetNode() : glyph ? &glyph->GetNode() : nullptr;
  if (icon == nullptr) return {0, 0};
  return {icon->LocalPosition().x, icon->LocalPosition().y};
}

void UIBottomBarToggleButton::OnEnable() {
  if (button) button->OnClick.Connect(this, &UIBottomBarToggleButton::OnButtonClick);
}

void UIBottomBarToggleButton::OnDisable() {
  if (button) button->OnClick.Disconnect(this, &UIBottomBarToggleButton::OnButtonClick);
}

void UIBottomBarToggleButton::OnButtonClick() {
  if (!OnClick.Empty()) OnClick.Emit(this);
}

}  // namespace Quarnel::Pellion::UI
