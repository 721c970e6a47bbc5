// The string tables that ship: every language has every text, with the same placeholders.
#include "levels/Output.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

// A multiset ignores order but keeps repeats: "{0} of {1}" matches "{1}: {0}", while "{0} {0}"
// does not match "{0}". Translators can therefore reorder the placeholders but not drop or double
// one.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(StringTables, EveryLanguageHasEveryTextWithItsPlaceholders) {
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  if (share == nullptr || !fs::exists(fs::path(share) / "strings/en.json")) GTEST_SKIP() << "no share folder";
  const auto english = nlohmann::json::parse(bake::ReadFile(fs::path(share) / "strings/en.json"));
  for (const char* language : {"de", "es", "fr", "pt", "ru"}) {
    const auto table =
        nlohmann::json::parse(bake::ReadFile(fs::path(share) / "strings" / (std::string(language) + ".json")));
    // The loop below walks the English ids and would not notice an extra id in the translation;
    // the size comparison does.
    EXPECT_EQ(table.size(), english.size()) << language;
    for (const auto& [id, text] : english.items()) {
      // An assertion, because the lookup on the next line throws when the id is absent. The first
      // gap therefore ends the whole test, including the languages still to come.
      ASSERT_TRUE(table.contains(id)) << language << " lacks " << id;
      const auto translated = table.at(id).get<std::string>();
      EXPECT_FALSE(translated.empty()) << language << " " << id;
      EXPECT_EQ(Placeholders(translated), Placeholders(text.get<std::string>())) << language << " " << id;
    }
  }
}

}  // namespace
