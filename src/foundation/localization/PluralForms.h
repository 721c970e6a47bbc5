#pragma once
// Word forms chosen by a count inside a localized format. "{0|level|levels}" becomes "level" for a count
// of 1 and "levels" otherwise; the forms follow the plural rules of the culture's language: one and other
// for most, one (0 and 1) and other for French and Portuguese, one, few and many for Russian. A missing
// form falls back to the last one given. Plain placeholders such as "{0}" are left for the formatter.
#include <string>
#include <string_view>

namespace Quarnel::Foundation {

std::string SelectPluralForms(std::string_view format, long long count, std::string_view culture);

}  // namespace Quarnel::Foundation
