#pragma once
// The shipped level progression, as a test that prepares saves far into the game needs it.
#include "app/Content.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace testkit {

// The ids of the shipped progression's levels, block after block, in the order they are played.
inline std::vector<std::string> ProgressionLevelIds() {
  std::ifstream file(app::FindShareDir() / "content/levels/levels_progression.json");
  const nlohmann::json progression = nlohmann::json::parse(file);
  std::vector<std::string> ids;
  for (const auto& block : progression["blocks"]) {
    for (const auto& level : block["levels"]) ids.push_back(level["id"].get<std::string>());
  }
  return ids;
}

}  // namespace testkit
