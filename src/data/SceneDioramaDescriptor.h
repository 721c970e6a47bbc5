#pragma once
// The content asset of one diorama: its scene, icon and the levels that restore its elements.
#include "data/LevelPreset.h"
#include "engine/scene/SceneManager.h"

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
  // Starts the additive load of the diorama's scene, active once loaded.
  engine::SceneLoad LoadScene() const { return engine::SceneManager::Current().LoadAsync(sceneRef); }

  std::string id;
  std::string sceneRef;  // the scene's name
  std::string icon;      // the sprite's name
  std::vector<std::shared_ptr<const LevelPreset>> sequence;
  std::int32_t requiredLevel = 0;
};

}  // namespace Quarnel::Pellion
