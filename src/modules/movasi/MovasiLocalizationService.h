#pragma once
// Localized texts from the SDK's string table. The SDK's language follows the culture of each request and
// is switched only when it changes; "\n" written as two characters becomes a line break.
#include "foundation/localization/ILocalizationService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quarnel::Modules::MovasiSDK {

enum class MovasiLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Hindi = 43,
};

// The two-letter code the SDK's string tables are named by ("en" for English).
std::string_view LanguageCode(MovasiLanguage language);

struct LanguageSettings {
  MovasiLanguage language = MovasiLanguage::English;
  Foundation::FontAsset fontResourcesPath;
  Foundation::FontAsset fontBoldResourcesPath;
  // Set directly, they stand for the fonts at the paths.
  std::optional<Foundation::FontAsset> font;
  std::optional<Foundation::FontAsset> fontBold;

  MovasiLanguage Language() const { return language; }
  Foundation::FontAsset Font() const { return font.value_or(fontResourcesPath); }
  Foundation::FontAsset FontBold() const { return fontBold.value_or(fontBoldResourcesPath); }
};

// A localization settings file that cannot be used. The message names the file.
class LocalizationSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fonts of the languages. The game's wiring provides it from the content's settings file; without
// one, no font comes back.
class LocalizationSettings {
 public:
  static std::shared_ptr<LocalizationSettings> Instance();
  static void Provide(std::shared_ptr<LocalizationSettings> settings);

  // The settings file: {"fontFallBack": face, "fontFallBackBold": face, "languageSettings": [{"language":
  // two-letter code, "font": face, "fontBold": face}]}, a face being a role of the font library
  // ("Regular") or a font file of the fonts folder; an entry may give "fontResourcesPath" and
  // "fontBoldResourcesPath" in place of "font" and "fontBold". Throws naming `source` and the member.
  static std::shared_ptr<LocalizationSettings> Parse(std::string_view text, const std::string& source);

  // The first entry for the language, else the fallback of the requested weight.
  Foundation::FontAsset GetLanguageFont(MovasiLanguage language, bool isBold) const;

  std::vector<LanguageSettings> languageSettings;
  Foundation::FontAsset fontFallBack;
  Foundation::FontAsset fontFallBackBold;
};

class MovasiLocalizationService final : public Foundation::ILocalizationService {
 public:
  // Sets English and tells the SDK.
  MovasiLocalizationService();

  bool TryGetValue(std::string_view culture, std::string_view id, bool isBold, std::string& value,
                   std::optional<Foundation::FontAsset>& font) override;
  MovasiLanguage CurrentLanguage() const { return currentLanguage_; }
  static MovasiLanguage GetLanguageFromCulture(std::string_view culture);

 private:
  MovasiLanguage currentLanguage_ = MovasiLanguage::English;
};

}  // namespace Quarnel::Modules::MovasiSDK
