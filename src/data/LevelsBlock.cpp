/*
 * Finds a level preset in a block by scanning its list in order, passing over null entries.
 */
#include "data/LevelsBlock.h"

namespace Quarnel::Pellion {

bool LevelsBlock::TryGetLevel(const std::string& id, std::shared_ptr<const LevelPreset>& preset) const {
  // This overload has no use for the position and discards it.
  int index = -1;
  return TryGetLevel(id, preset, index);
}

bool LevelsBlock::TryGetLevel(const std::string& id, std::shared_ptr<const LevelPreset>& preset, int& index) const {
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (presets[i] && presets[i]->ID() == id) {
      preset = presets[i];
      index = static_cast<int>(i);
      return true;
    }
  }
  // A miss overwrites both outputs, so nothing from an earlier search survives.
  preset = nullptr;
  index = -1;
  return false;
}

}  // namespace Quarnel::Pellion
