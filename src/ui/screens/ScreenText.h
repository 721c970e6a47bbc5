#pragma once
// Texts of the small screens: localized by id through the host, with the font the localization picks
// for the current language.
#include "engine/ui/Label.h"
#include "foundation/localization/ILocalizationService.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

struct LocalizedText {
  std::optional<std::string> text;  // none: the label is left empty
  std::optional<Foundation::FontAsset> font;
};

// The localization's answer for `id` (when it answers), else `literal` (none when that is empty).
LocalizedText LocalizeOr(const std::string& id, const std::string& literal, bool bold);

// Text (empty for none) and, when one is given, the font.
void Apply(engine::ui::Label* label, const std::optional<std::string>& text,
           const std::optional<Foundation::FontAsset>& font);
void ApplyFont(engine::ui::Label* label, const std::optional<Foundation::FontAsset>& font);

// The last record of `records` whose Type is `type`: later records win. Null when there is none.
template <class Record, class Type>
const Record* LastOfType(const std::vector<Record>& records, Type type) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (it->Type == type) return &*it;
  }
  return nullptr;
}

}  // namespace Quarnel::Pellion::UI
