// Word forms chosen by a count, by the plural rules of the text's language.
#include "foundation/localization/PluralForms.h"

#include <gtest/gtest.h>

namespace {

using Quarnel::Foundation::SelectPluralForms;

TEST(PluralForms, EachLanguagePicksItsFormForTheCount) {
  struct Case {
    const char* culture;
    long long count;
    const char* expected;
  };
  // Only the {0|...} group is replaced by one of its forms; the plain {0} stays in the result as
  // it is.
  const char* en = "Complete {0} more {0|level|levels}.";
  const char* ru = "Ещё {0} {0|уровень|уровня|уровней}";
  // Russian goes by the last digits: 21 takes the first form like 1, and 3 takes the second, but
  // 11 and 13 take the third, as 25 does. French counts 0 as singular, and an empty culture
  // follows the English rule.
  const Case cases[] = {
      {"en", 1, "Complete {0} more level."},
      {"en", 0, "Complete {0} more levels."},
      {"en-GB", 2, "Complete {0} more levels."},
      {"", 1, "Complete {0} more level."},
      {"fr", 0, "Complete {0} more level."},
      {"pt-BR", 2, "Complete {0} more levels."},
      {"ru", 1, "Ещё {0} уровень"},
      {"ru", 21, "Ещё {0} уровень"},
      {"ru", 11, "Ещё {0} уровней"},
      {"ru", 3, "Ещё {0} уровня"},
      {"ru", 13, "Ещё {0} уровней"},
      {"ru", 25, "Ещё {0} уровней"},
  };
  for (const auto& c : cases) {
    // Only "ru" gets the Russian text, so "fr" and "pt-BR" apply their own count rules to the
    // English forms.
    const std::string_view culture{c.culture};
    EXPECT_EQ(SelectPluralForms(culture.starts_with("ru") ? ru : en, c.count, culture), c.expected)
        << c.culture << " " << c.count;
  }
}

TEST(PluralForms, OnlyChoicesChangeAndAMissingFormFallsBackToTheLast) {
  EXPECT_EQ(SelectPluralForms("{0} {{0|a|b}} {0:>3} {x|y} {", 2, "en"), "{0} {{0|a|b}} {0:>3} {x|y} {");
  EXPECT_EQ(SelectPluralForms("{0|one|other}{0|one|other}", 5, "en"), "otherother");
  EXPECT_EQ(SelectPluralForms("{0|level|levels}", 5, "ru"), "levels") << "two forms given for three";
  EXPECT_EQ(SelectPluralForms("{0|solo}", 5, "en"), "solo");
  EXPECT_EQ(SelectPluralForms("{0|a|b", 1, "en"), "{0|a|b") << "unclosed";
}

}  // namespace
