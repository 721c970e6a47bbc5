#pragma once
// Authoring assets that the game does not read: a named block of level assets, and a content item with
// an icon.
#include "data/LevelPreset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class LevelsBlock {
 public:
  // The first preset with this id; null (and index -1) when none has it.
  bool TryGetLevel(const std::string& id, std::shared_ptr<const LevelPreset>& preset) const;
  bool TryGetLevel(const std::string& id, std::shared_ptr<const LevelPreset>& preset, int& index) const;

  std::string blockName;
  int completeLevelsRequired = 0;
  std::vector<std::shared_ptr<const LevelPreset>> presets;
};

struct ContentItemIcon {
  std::string iconRef;  // the sprite's asset address
};

class ContentItemData {
 public:
  bool IsIconAvailable() const { return icon.has_value(); }

  std::string itemName;
  std::optional<ContentItemIcon> icon;
};

}  // namespace Quarnel::Pellion
