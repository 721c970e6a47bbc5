/*
 * Lets a test play the remote config by filling a JSON object, whose values the tested code then
 * reads through the IRemoteConfig interface.
 */
#pragma once
// Remote values from a JSON object, and small content to build catalogues from.
#include "data/ContentManager.h"
#include "foundation/remoteconfig/IRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace contenttest {

class FakeRemote final : public Quarnel::Foundation::IRemoteConfig {
 public:
  explicit FakeRemote(nlohmann::json values = nlohmann::json::object()) : values(std::move(values)) {}
  using IRemoteConfig::TryGetValue;
  // The output is reset before the lookup, so a missing key cannot leave an earlier value behind.
  // A key that exists still gives false when its value does not convert to the requested type.
  bool TryGetValue(std::string_view key, const Quarnel::Foundation::RemoteValueOut& value) override {
    value.Reset();
    const auto found = values.find(key);
    return found != values.end() && value.type->fromJson(*found, value.target);
  }
  nlohmann::json values;
};

inline std::shared_ptr<const Quarnel::Pellion::LevelPreset> Preset(const std::string& id) {
  return std::make_shared<Quarnel::Pellion::LevelPreset>(id, id, "puzzles/" + id + ".json");
}

}  // namespace contenttest
