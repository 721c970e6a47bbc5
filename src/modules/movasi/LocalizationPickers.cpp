/*
 * Puts localized text and fonts on labels. Both ways of updating a label go through TryLocalize
 * and leave the label as it is when that returns false. For a picker, Awake has to run before the
 * first update, because it finds the label and saves the authored text used as the fallback.
 */
#include "modules/movasi/LocalizationPickers.h"

#include "engine/scene/Node.h"
#include "foundation/host/AppHost.h"

#include <utility>

namespace Quarnel::Modules::MovasiSDK {

bool TryLocalize(const std::string& id, bool isBold, std::string& value, std::optional<Foundation::FontAsset>& font) {
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return false;
  const auto localization = Foundation::AppHost::Localization();
  return localization && localization->TryGetValue(Foundation::CurrentCulture(), id, isBold, value, font);
}

void LocalizationBasePicker::Awake() {
  if (!text) text = GetNode().GetComponent<engine::ui::Label>();
  if (text) originalValue = text->Text();
}

void LocalizationBasePicker::SetText(std::string value) {
  if (text) text->SetText(std::move(value));
}

void LocalizationBasePicker::SetTextFont(const Foundation::FontAsset& font) {
  if (!text) return;
  // The style is copied, changed and set back whole, so its other values stay as they were.
  auto style = text->Style();
  style.font = font;
  text->SetStyle(style);
}

std::optional<Foundation::FontAsset> LocalizationBasePicker::GetCurrentFont() const {
  if (!text) return std::nullopt;
  return text->Style().font;
}

void MovasiLocalizationPicker::UpdateLocalization() {
  std::string value;
  std::optional<Foundation::FontAsset> font;
  if (!TryLocalize(localizationId, isBoldFont, value, font)) return;
  // An unknown id or an empty answer restores the saved text, so a label does not keep a string
  // from an earlier language.
  SetText(value == localizationId || value.empty() ? OriginalValue() : value);
  if (font && !font->empty()) SetTextFont(*font);
}

void CollectionToggleLocalizationController::SetupLocalization(bool isMyCollection) {
  const auto& id = isMyCollection ? localizationIdMyCollection : localizationIdCollection;
  std::string value;
  std::optional<Foundation::FontAsset> font;
  if (!TryLocalize(id, isBold, value, font) || !text) return;
  if (value != id) text->SetText(value);
  if (font && !font->empty()) {
    auto style = text->Style();
    style.font = *font;
    text->SetStyle(style);
  }
}

}  // namespace Quarnel::Modules::MovasiSDK
