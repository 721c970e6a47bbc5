// The player's language: the --lang override, else the locale's variables in the order that the C library
// reads them.
#include "foundation/localization/ILocalizationService.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Quarnel::Foundation::CurrentCulture;
using Quarnel::Foundation::SetCultureOverride;

constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the three variables for one case and puts the process's own back afterwards.
class Locale {
 public:
  Locale(const char* all, const char* messages, const char* lang) {
    const std::array<const char*, 3> values{all, messages, lang};
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      const char* old = std::getenv(kVariables[i]);
      saved_[i] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
      Set(kVariables[i], values[i]);
    }
  }
  ~Locale() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  std::array<std::optional<std::string>, 3> saved_;
};

TEST(Culture, TheOverrideWinsOverTheLocaleWhichIsReadInTheLibrarysOrder) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* culture;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
      {nullptr, nullptr, "pt_BR.UTF-8@euro", "pt-BR"},
      {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "ru-RU"},
      {"fr_FR", "ru_RU.UTF-8", "de_DE.UTF-8", "fr-FR"},
      {"", "", "es_ES.UTF-8", "es-ES"},  // empty variables are skipped
      {nullptr, nullptr, "C", ""},       // no language: the tables' own (English)
      {nullptr, nullptr, "C.UTF-8", ""},
      {"POSIX", nullptr, "de_DE.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  SetCultureOverride("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    const Locale locale(c.all, c.messages, c.lang);
    EXPECT_EQ(CurrentCulture(), c.culture);
  }
  const Locale german(nullptr, nullptr, "de_DE.UTF-8");
  SetCultureOverride("ru");
  EXPECT_EQ(CurrentCulture(), "ru");
  SetCultureOverride("");
  EXPECT_EQ(CurrentCulture(), "de-DE");
}

}  // namespace
