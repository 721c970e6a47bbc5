// The faces that the shipped languages' texts come back with, through the host that the game sets up
// from its content folder.
#include "app/Content.h"
#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "modules/movasi/MovasiLocalizationService.h"
#include "modules/setup/HostSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace Quarnel::Modules;
using MovasiSDK::LocalizationSettings;

// A role of the font library, or a file beside its faces.
bool IsShippedFace(const std::filesystem::path& fonts, const std::string& face) {
  const auto& files = engine::FontLibrary::Files;
  // The first element of each entry is the role's name, such as "Bold"; any other face must be the
  // name of a file in the fonts folder.
  const bool role = std::ranges::any_of(files, [&face](const auto& entry) { return entry[0] == face; });
  return role || std::filesystem::is_regular_file(fonts / face);
}

TEST(LocalizationFonts, EveryShippedLanguageComesBackWithTheShippedFaces) {
  const auto share = app::FindShareDir();
  engine::Engine run(engine::Device{});
  // Has to come before the lookups below: the service and the settings instance are asked without
  // being given the content folder themselves.
  SetUpHostServices({.contentDir = share});
  MovasiSDK::MovasiLocalizationService service;
  int languages = 0;
  for (const auto& table : std::filesystem::directory_iterator(share / "strings")) {
    // The file name without its extension is the language code, so "fr.json" is looked up as "fr".
    const std::string code = table.path().stem().string();
    ++languages;
    for (const bool bold : {false, true}) {
      std::string text;
      std::optional<Quarnel::Foundation::FontAsset> font;
      ASSERT_TRUE(service.TryGetValue(code, "info_ok", bold, text, font)) << code;
      // An empty optional is unequal to any name, so a text that comes back without a font fails
      // here too.
      EXPECT_EQ(font, bold ? "Bold" : "Regular") << code;
    }
  }
  // An exact number that includes English: adding or removing a string table means changing it.
  EXPECT_EQ(languages, 6);
  const auto settings = LocalizationSettings::Instance();
  ASSERT_NE(settings, nullptr);
  for (const auto& entry : settings->languageSettings) {
    EXPECT_TRUE(IsShippedFace(share / "fonts", entry.Font())) << entry.Font();
    EXPECT_TRUE(IsShippedFace(share / "fonts", entry.FontBold())) << entry.FontBold();
  }
  EXPECT_TRUE(IsShippedFace(share / "fonts", settings->fontFallBack));
  EXPECT_TRUE(IsShippedFace(share / "fonts", settings->fontFallBackBold));
}

}  // namespace
