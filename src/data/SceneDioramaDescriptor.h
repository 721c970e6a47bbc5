#pragma once
// The content asset of one diorama: its scene, icon and the levels that restore its elements.
#include "data/LevelPreset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class SceneDioramaDescriptor {
 public:
  const std::string& ID() const { return id; }
  const std::string& SceneRef() const { return sceneRef; }
  const std::string& Icon() const { return icon; }
  const std::vector<std::shared_ptr<const LevelPreset>>& Sequence() const { return sequence; }
  std::int32_t RequiredLevel() const { return requiredLevel; }
  void SetRequiredLevel(std::int32_t value) { requiredLevel = value; }

  std::string id;
  std::string sceneRef;  // the scene's name
  std::string icon;      // the sprite's name
  std::vector<std::shared_ptr<const LevelPreset>> sequence;
  std::int32_t requiredLevel = 0;
};

}  // namespace Quarnel::Pellion
