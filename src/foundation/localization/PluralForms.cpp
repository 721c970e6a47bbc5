#include "foundation/localization/PluralForms.h"

#include <cstdlib>
#include <vector>

namespace Quarnel::Foundation {

namespace {

// The index of the form for `count`: 0 one, 1 other (or few), 2 many.
std::size_t FormIndex(long long count, std::string_view culture) {
  const std::string_view language = culture.substr(0, culture.find('-'));
  const long long n = std::llabs(count);
  if (language == "ru") {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
  }
  if (language == "fr" || language == "pt") return n <= 1 ? 0 : 1;
  return n == 1 ? 0 : 1;
}

std::vector<std::string_view> Split(std::string_view forms) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const auto bar = forms.find('|', from);
    parts.push_back(forms.substr(from, bar - from));
    if (bar == std::string_view::npos) return parts;
    from = bar + 1;
  }
}

}  // namespace

std::string SelectPluralForms(std::string_view format, long long count, std::string_view culture) {
  std::string out;
  std::size_t at = 0;
  while (at < format.size()) {
    const auto open = format.find('{', at);
    if (open == std::string_view::npos) break;
    const auto close = format.find('}', open);
    const auto bar = format.find('|', open);
    // Only "{digits|...}" is a choice; "{{", "{0}" and "{0:>3}" go to the formatter unchanged.
    bool choice = close != std::string_view::npos && bar < close && bar > open + 1;
    for (std::size_t i = open + 1; choice && i < bar; ++i) choice = format[i] >= '0' && format[i] <= '9';
    if (!choice) {
      out.append(format.substr(at, open + 1 - at));
      at = open + 1;
      if (at < format.size() && format[at] == '{') out += format[at++];
      continue;
    }
    out.append(format.substr(at, open - at));
    const auto forms = Split(format.substr(bar + 1, close - bar - 1));
    const std::size_t index = FormIndex(count, culture);
    out.append(forms[index < forms.size() ? index : forms.size() - 1]);
    at = close + 1;
  }
  out.append(format.substr(at));
  return out;
}

}  // namespace Quarnel::Foundation
