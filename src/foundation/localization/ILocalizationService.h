#pragma once
// Localized texts, each with a font suited to its language. A culture is a platform culture name such as
// "pt-BR"; its two-letter language code is what matters. A font is named by its resource path, which the
// text renderer resolves.
#include <optional>
#include <string>
#include <string_view>

namespace Quarnel::Foundation {

using FontAsset = std::string;

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  virtual bool TryGetValue(std::string_view culture, std::string_view id, bool isBold, std::string& value,
                           std::optional<FontAsset>& font) = 0;
};

// Asks the services registered under ILocalizationService in order; the first answer wins.
class CommonLocalization final : public ILocalizationService {
 public:
  bool TryGetValue(std::string_view culture, std::string_view id, bool isBold, std::string& value,
                   std::optional<FontAsset>& font) override;
};

// The culture of this run: the --lang option when given, else the locale (LC_ALL, LC_MESSAGES, LANG).
std::string CurrentCulture();
void SetCultureOverride(std::string culture);

}  // namespace Quarnel::Foundation
