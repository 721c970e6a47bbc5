/*
 * Looks up a text with its font and puts both on a label, leaving the label's own font when none
 * is given.
 */
#include "ui/screens/ScreenText.h"

#include "modules/movasi/LocalizationPickers.h"

namespace Quarnel::Pellion::UI {

LocalizedText LocalizeOr(const std::string& id, const std::string& literal, bool bold) {
  LocalizedText result;
  std::string value;
  if (!id.empty() && Modules::MovasiSDK::TryLocalize(id, bold, value, result.font)) {
    result.text = std::move(value);
    return result;
  }
  // The failed lookup was handed result.font to fill, so it is cleared before the literal is used.
  result.font.reset();
  if (!literal.empty()) result.text = literal;
  return result;
}

void ApplyFont(engine::ui::Label* label, const std::optional<Foundation::FontAsset>& font) {
  if (label == nullptr || !font || font->empty()) return;
  // Copies the whole style so that only the font changes.
  engine::TextStyle style = label->Style();
  style.font = *font;
  label->SetStyle(style);
}

void Apply(engine::ui::Label* label, const std::optional<std::string>& text,
           const std::optional<Foundation::FontAsset>& font) {
  if (label == nullptr) return;
  label->SetText(text.value_or(std::string{}));
  ApplyFont(label, font);
}

}  // namespace Quarnel::Pellion::UI
