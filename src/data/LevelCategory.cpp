/*
 * Finds the category's preview level through the content manager and starts its puzzle load, or
 * returns a default handle when either is missing.
 */
#include "data/LevelCategory.h"

#include "core/Director.h"
#include "data/ContentManager.h"

namespace Quarnel::Pellion {

engine::AssetHandle<PuzzlePreset> LevelCategory::LoadPreviewData() const {
  const auto content = Director::Content();
  const auto preset = content ? content->GetLevelPreset(previewLevelID) : nullptr;
  return preset ? preset->LoadPuzzle() : engine::AssetHandle<PuzzlePreset>();
}

}  // namespace Quarnel::Pellion
