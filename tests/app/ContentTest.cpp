/*
 * Checks the content folder that ships with the game: that missing parts are reported by name, and
 * that the translations agree with the English texts and keep to one form of address. The first
 * test builds an incomplete folder step by step, while the others read the real string tables as
 * JSON objects from text id to text. Two small helpers, one counting substrings and one splitting
 * text into words, do the text work for them.
 */
#include "app/Content.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Content, AMissingFolderShaderOrFontIsNamedInOneLine) {
  const auto share = app::FindShareDir();
  EXPECT_EQ(app::CheckContent(share), std::nullopt);
  EXPECT_EQ(app::CheckContent("/nonexistent/share"), "content folder /nonexistent/share is missing");

  const testkit::TempDir temp{"glintora-content"};
  const auto& dir = temp.Path();
  // Only the fonts folder exists so far, yet the shader is what gets reported: the check names a
  // missing shader before a missing font.
  std::filesystem::create_directories(dir / "fonts");
  const auto noShader = app::CheckContent(dir);
  ASSERT_TRUE(noShader.has_value());
  EXPECT_TRUE(noShader->starts_with("shader ")) << *noShader;

  std::filesystem::copy(share / "shaders", dir / "shaders", std::filesystem::copy_options::recursive);
  // With the shaders in place and only the regular face copied, the bold one is the next thing
  // missing.
  std::filesystem::copy(share / "fonts/Manrope-Regular.ttf", dir / "fonts");
  EXPECT_EQ(app::CheckContent(dir), "font " + (dir / "fonts/Manrope-Bold.ttf").string() + " is missing");
}

// How often `part` occurs in `text`.
int Count(std::string_view text, std::string_view part) {
  int count = 0;
  // Continues behind each match, so matches do not overlap: "{0} of {0}" counts 2 for "{0}".
  // `part` must not be empty, or the search would never advance.
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A language that lacks a text shows it in English; one that drops a "{0}" or a colour tag loses the
// number or the highlight.
TEST(Content, EveryLanguageHasEveryTextWithItsPlacesAndTags) {
  const auto strings = app::FindShareDir() / "strings";
  const auto read = [](const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); };
  const auto english = read(strings / "en.json");
  int languages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(strings)) {
    if (entry.path().filename() == "en.json") continue;
    ++languages;
    const auto language = read(entry.path());
    for (const auto& [id, text] : english.items()) {
      SCOPED_TRACE(entry.path().filename().string() + ": " + id);
      // Stops the test at a missing id, because operator[] on a const JSON object requires the key
      // to exist.
      ASSERT_TRUE(language.contains(id));
      const auto theirs = language[id].get<std::string>();
      const auto ours = text.get<std::string>();
      EXPECT_FALSE(theirs.empty());
      // Only the numbers of occurrences are compared, so a translation may put its places in
      // another order. "<color" leaves out the rest of the tag, whose value is not compared.
      for (std::string_view part : {"{0}", "{1}", "{2}", "<color", "</color>"}) {
        EXPECT_EQ(Count(theirs, part), Count(ours, part)) << part;
      }
    }
  }
  // Without this, a folder holding only the English table would pass with nothing compared.
  EXPECT_GE(languages, 5);
}

// A language speaks to the player one way throughout: French with "tu", Russian with "вы". The words
// below are the other way's, as a translator slips into them.
std::vector<std::string> Words(const std::string& text) {
  // The last element is always the word being built, hence the one empty word at the start. "Go,
  // 2x!" gives "Go" and "2x": the comma opens a new word, the space finds it still empty and adds
  // none, and the empty word after "!" is dropped at the end.
  std::vector<std::string> words(1);
  for (const char c : text) {
    // Each byte of a non-ASCII UTF-8 character has its high bit set, so accented and Cyrillic
    // letters stay inside their word. The cast is needed because std::isalnum is undefined for
    // negative values other than EOF.
    const bool letter = (static_cast<unsigned char>(c) & 0x80) != 0 || std::isalnum(static_cast<unsigned char>(c));
    if (letter) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

TEST(Content, FrenchAndRussianAddressThePlayerOneWay) {
  const auto strings = app::FindShareDir() / "strings";
  const auto read = [](const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); };
  const std::set<std::string> frenchVous{"vous", "Vous", "votre", "Votre", "vos", "Vos"};
  const std::set<std::string> russianTy{"ты",      "Ты",      "тебя",   "тебе",    "твой",    "твоя",
                                        "твои",    "нажми",   "Нажми",  "коснись", "Коснись", "КОСНИСЬ",
                                        "Проведи", "Соедини", "Возьми", "ошибся"};
  const auto french = read(strings / "fr.json");
  const auto russian = read(strings / "ru.json");
  for (const auto& [id, text] : french.items()) {
    for (const std::string& word : Words(text.get<std::string>())) {
      // Catches forms such as "jouez" without listing them. The length is in bytes and lets "nez"
      // through, but other longer words with this ending, such as "chez", match as well.
      const bool imperative = word.size() > 3 && word.ends_with("ez");
      EXPECT_FALSE(frenchVous.contains(word) || imperative) << "fr " << id << ": " << word;
    }
  }
  for (const auto& [id, text] : russian.items()) {
    for (const std::string& word : Words(text.get<std::string>()))
      EXPECT_FALSE(russianTy.contains(word)) << "ru " << id << ": " << word;
  }
  // The daily tab is named as players know it.
  EXPECT_EQ(russian["menu_tab_daily"], "Ежедневные");
}

}  // namespace
