#pragma once
// One bucket of the category menu: the levels of one category, with the level whose picture stands for it.
#include "data/LevelConfig.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"  // Assets.h names Ref<Node> without it

#include <algorithm>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class LevelCategory {
 public:
  LevelCategory(LevelConfig::LevelCategory category, std::string previewLevelID)
      : previewLevelID(std::move(previewLevelID)), category(category) {}

  int CountOfLevels() const { return static_cast<int>(ids.size()); }
  // Appends an id that is not listed yet.
  void AddIdLevel(const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  // Starts loading the preview level's puzzle; the caller releases the handle. An invalid handle when
  // the catalogue has no asset for the level.
  engine::AssetHandle<PuzzlePreset> LoadPreviewData() const;

  std::string previewLevelID;
  LevelConfig::LevelCategory category;
  std::vector<std::string> ids;
  int countOfCompletedLevels = 0;
};

}  // namespace Quarnel::Pellion
