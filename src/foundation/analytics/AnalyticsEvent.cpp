/*
 * Turns analytics values and whole events into log text, with nested objects and lists handled by
 * recursion.
 */
#include "foundation/analytics/AnalyticsEvent.h"

namespace Quarnel::Foundation {
namespace {
constexpr std::string_view kBreak = "\n\r";
}

std::string AnalyticsLoggingExtensions::ValueText(const AnalyticsValue& value) {
  // Taken before dump(), which would put quotes around the text and escape it.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return {};
  if (value.is_object()) {
    std::string text{kBreak};
    // An object with a set to true becomes a break, "a - True" and another break; an empty object
    // gives a single break.
    for (const auto& [key, item] : value.items()) text += key + " - " + AnalyticsValueText(item) + std::string{kBreak};
    return text;
  }
  if (value.is_array()) {
    std::string text;
    for (const auto& item : value) text += std::string{kBreak} + AnalyticsValueText(item);
    return text + std::string{kBreak};
  }
  // Numbers end up here and are written as in JSON, so 5 gives "5".
  return value.dump();
}

std::string AnalyticsLoggingExtensions::EventText(std::string_view prefix, const IAnalyticsEvent& event) {
  std::string text{prefix};
  text += " sending event '" + event.Key() + "' with parameters:\n\r";
  for (const auto& [name, value] : event.Parameters()) {
    text += name + " - " + AnalyticsValueText(value) + std::string{kBreak};
  }
  return text;
}

}  // namespace Quarnel::Foundation
