/*
 * Turns a culture and a text id into a localized string and the font to draw it with. The culture
 * is cut down to its language code, and one table maps codes to languages and back; the language
 * found selects both the SDK's string table and the font. Font settings are parsed from JSON into
 * an object kept in a shared slot, which is read again on each request, so settings provided later
 * take effect from the next text on. Trouble with the SDK is logged and answered as a missing
 * text, while a bad settings file throws.
 */
#include "modules/movasi/MovasiLocalizationService.h"

#include "engine/log/Log.h"
#include "foundation/utils/RunScoped.h"
#include "modules/movasi/IMovasiSdk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace Quarnel::Modules::MovasiSDK {
namespace {
using L = MovasiLanguage;

// Searched by code and by language, and the first match wins, so the order matters where a
// language has several codes: Norwegian gives "nb" because it stands before "nn" and "no", and
// SerboCroatian gives "hr", not "sr". English has no row because both searches fall back to it.
constexpr std::array kCodes = std::to_array<std::pair<std::string_view, MovasiLanguage>>({
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"be", L::Belarusian}, {"bg", L::Bulgarian},
    {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},     {"de", L::German},
    {"el", L::Greek},         {"es", L::Spanish},       {"et", L::Estonian},   {"eu", L::Basque},
    {"fi", L::Finnish},       {"fo", L::Faroese},       {"fr", L::French},     {"he", L::Hebrew},
    {"hi", L::Hindi},         {"hr", L::SerboCroatian}, {"hu", L::Hungarian},  {"id", L::Indonesian},
    {"is", L::Icelandic},     {"it", L::Italian},       {"ja", L::Japanese},   {"ko", L::Korean},
    {"lt", L::Lithuanian},    {"lv", L::Latvian},       {"nb", L::Norwegian},  {"nl", L::Dutch},
    {"nn", L::Norwegian},     {"no", L::Norwegian},     {"pl", L::Polish},     {"pt", L::Portuguese},
    {"ro", L::Romanian},      {"ru", L::Russian},       {"sk", L::Slovak},     {"sl", L::Slovenian},
    {"sr", L::SerboCroatian}, {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
    {"uk", L::Ukrainian},     {"zh", L::Chinese},
});

struct Slot {
  std::shared_ptr<LocalizationSettings> settings;
};
// Returns a reference, so Provide replaces the very pointer that Instance copies out.
std::shared_ptr<LocalizationSettings>& SettingsSlot() { return Foundation::Utils::RunScoped<Slot>().settings; }

IMovasiSdk& Sdk() {
  auto* sdk = MovasiSdk::Instance();
  if (sdk == nullptr) throw std::logic_error("The publisher SDK is not installed");
  return *sdk;
}
}  // namespace

std::string_view LanguageCode(MovasiLanguage language) {
  if (language == L::English) return "en";
  const auto found = std::ranges::find(kCodes, language, &std::pair<std::string_view, MovasiLanguage>::second);
  return found != kCodes.end() ? found->first : "en";
}

std::shared_ptr<LocalizationSettings> LocalizationSettings::Instance() { return SettingsSlot(); }
void LocalizationSettings::Provide(std::shared_ptr<LocalizationSettings> settings) {
  SettingsSlot() = std::move(settings);
}

std::shared_ptr<LocalizationSettings> LocalizationSettings::Parse(std::string_view text, const std::string& source) {
  // Only builds the error; the callers write the throw themselves, which keeps the exits visible.
  const auto fail = [&source](const std::string& problem) {
    return LocalizationSettingsError(source + ": " + problem);
  };
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw fail(fmt::format("not valid JSON ({})", error.what()));
  }
  if (!json.is_object()) throw fail("expected a JSON object");
  // Comes back empty only for an absent member that is not required. A member that is present but
  // empty or not a string throws even when it is optional.
  const auto face = [&fail](const nlohmann::json& object, const char* key, const std::string& where,
                            bool required) -> std::optional<std::string> {
    const auto found = object.find(key);
    if (found == object.end()) {
      if (required) throw fail(fmt::format("{} has no \"{}\"", where, key));
      return std::nullopt;
    }
    if (!found->is_string() || found->get<std::string>().empty()) {
      throw fail(fmt::format("\"{}\" of {} is not the name of a face", key, where));
    }
    return found->get<std::string>();
  };
  auto settings = std::make_shared<LocalizationSettings>();
  // With required set, the lambda either throws or returns a value, so the result can be
  // dereferenced directly.
  settings->fontFallBack = *face(json, "fontFallBack", "the file", true);
  settings->fontFallBackBold = *face(json, "fontFallBackBold", "the file", true);
  const auto languages = json.find("languageSettings");
  if (languages == json.end() || !languages->is_array()) throw fail("\"languageSettings\" is not a list");
  for (const auto& entry : *languages) {
    // Each earlier entry was either added or ended the parse, so the size plus one is the position
    // counted from 1.
    const std::string where = fmt::format("entry {} of languageSettings", settings->languageSettings.size() + 1);
    if (!entry.is_object()) throw fail(where + " is not an object");
    const auto code = entry.find("language");
    const std::string name = code != entry.end() && code->is_string() ? code->get<std::string>() : std::string();
    const auto language = MovasiLocalizationService::GetLanguageFromCulture(name);
    // The code must survive the trip to a language and back. "xx" becomes English, whose code "en"
    // differs, so it is refused, while "en" itself passes. "sr" is refused too, as its language
    // gives back "hr".
    if (name.size() != 2 || LanguageCode(language) != name) {
      throw fail(where + " has no known two-letter \"language\"");
    }
    LanguageSettings fonts;
    fonts.language = language;
    fonts.font = face(entry, "font", where, false);
    fonts.fontBold = face(entry, "fontBold", where, false);
    // The path is required only when the direct face is absent, so each weight ends up with at
    // least one source.
    fonts.fontResourcesPath = face(entry, "fontResourcesPath", where, !fonts.font).value_or(std::string());
    fonts.fontBoldResourcesPath = face(entry, "fontBoldResourcesPath", where, !fonts.fontBold).value_or(std::string());
    settings->languageSettings.push_back(std::move(fonts));
  }
  return settings;
}

Foundation::FontAsset LocalizationSettings::GetLanguageFont(MovasiLanguage language, bool isBold) const {
  const auto found = std::ranges::find(languageSettings, language, &LanguageSettings::language);
  if (found != languageSettings.end()) return isBold ? found->FontBold() : found->Font();
  return isBold ? fontFallBackBold : fontFallBack;
}

MovasiLocalizationService::MovasiLocalizationService() {
  // Keeps the SDK in step with the initial currentLanguage_: TryGetValue tells it only about
  // changes, so a first request in English would not.
  if (auto* sdk = MovasiSdk::Instance()) sdk->SetLanguage(LanguageCode(currentLanguage_));
}

MovasiLanguage MovasiLocalizationService::GetLanguageFromCulture(std::string_view culture) {
  // Without a separator the whole text is the code. "pt-BR" and "pt_BR" both give "pt"; the match
  // is case-sensitive, so "PT" ends as English.
  const auto code = culture.substr(0, culture.find_first_of("-_"));
  const auto found = std::ranges::find(kCodes, code, &std::pair<std::string_view, MovasiLanguage>::first);
  return found != kCodes.end() ? found->second : L::English;
}

bool MovasiLocalizationService::TryGetValue(std::string_view culture, std::string_view id, bool isBold,
                                            std::string& value, std::optional<Foundation::FontAsset>& font) {
  value.clear();
  font.reset();
  const auto language = GetLanguageFromCulture(culture);
  try {
    // Fetched before the language is compared: when no SDK is installed this throws with
    // currentLanguage_ unchanged, and a later request still makes the switch.
    auto& sdk = Sdk();
    if (language != currentLanguage_) {
      currentLanguage_ = language;
      sdk.SetLanguage(LanguageCode(language));
    }
    value = sdk.LocalizedString(id);
  } catch (const std::exception& error) {
    engine::log::Error("[MovasiLocalizationService] {}", error.what());
    value.clear();
    return false;
  }
  // Two characters shrink to one, so the search goes on right after the inserted break.
  for (auto at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1)) {
    value.replace(at, 2, "\n");
  }
  // The font is set even when the text turns out empty and the answer is false.
  if (const auto settings = LocalizationSettings::Instance()) font = settings->GetLanguageFont(language, isBold);
  return !value.empty();
}

}  // namespace Quarnel::Modules::MovasiSDK
