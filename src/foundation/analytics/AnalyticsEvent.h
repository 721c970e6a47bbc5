#pragma once
// Analytics events: a key and named parameters in insertion order. Parameter values are text, 32-bit
// integers, booleans or, for "custom_data", an object of any values.
#include "engine/Errors.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Quarnel::Foundation {

using AnalyticsValue = nlohmann::ordered_json;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;
  virtual const std::string& Key() const = 0;
  virtual const AnalyticsParameters& Parameters() const = 0;

  // The parameter named `name`, or null.
  const AnalyticsValue* Find(std::string_view name) const {
    for (const auto& [key, value] : Parameters()) {
      if (key == name) return &value;
    }
    return nullptr;
  }
};

class GenericAnalyticsEvent final : public IAnalyticsEvent {
 public:
  explicit GenericAnalyticsEvent(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const override { return key_; }
  const AnalyticsParameters& Parameters() const override { return parameters_; }
  // A name that is already present is the caller's error.
  void AddParameter(std::string name, AnalyticsValue value) {
    if (Find(name) != nullptr)
      throw engine::InvalidOperationError("An item with the same key has already been added. Key: " + name);
    parameters_.emplace_back(std::move(name), std::move(value));
  }

 private:
  std::string key_;
  AnalyticsParameters parameters_;
};

struct AnalyticsLoggingExtensions {
  // The text of a value as the logs and the SDK's text arguments write it: text unchanged, booleans as
  // True or False, objects as one "key - value" line each, lists as one line per item.
  static std::string ValueText(const AnalyticsValue& value);
  // The log line of an event: prefix, key, then one "name - value" line per parameter.
  static std::string EventText(std::string_view prefix, const IAnalyticsEvent& event);
};

inline std::string AnalyticsValueText(const AnalyticsValue& value) {
  return AnalyticsLoggingExtensions::ValueText(value);
}
inline std::string AnalyticsEventLogText(std::string_view prefix, const IAnalyticsEvent& event) {
  return AnalyticsLoggingExtensions::EventText(prefix, event);
}

}  // namespace Quarnel::Foundation
