#pragma once
// Loads a level's puzzle data and model for the puzzle controller, and releases them when the level is
// left. Handles stay held after a failed puzzle load until Dispose; a failed model load releases both.
#include "data/LevelPreset.h"
#include "utils/async/TaskExtensions.h"

#include <memory>

namespace Quarnel::Pellion {

class PuzzleResourcesManager {
 public:
  using AsyncOperationStatus = Foundation::Utils::AsyncOperationStatus;

  PuzzleResourcesManager() = default;
  PuzzleResourcesManager(const PuzzleResourcesManager&) = delete;
  PuzzleResourcesManager& operator=(const PuzzleResourcesManager&) = delete;
  ~PuzzleResourcesManager() { Dispose(); }

  // Loads what is not held yet; Succeeded or Failed.
  engine::Task<AsyncOperationStatus> LoadAllResources(std::shared_ptr<const LevelPreset> levelPreset);
  // Releases both handles; safe to repeat.
  void Dispose();

  const std::shared_ptr<PuzzlePreset>& Puzzle() const { return puzzle_; }
  const std::shared_ptr<LevelModel>& Model() const { return model_; }

 private:
  engine::AssetHandle<PuzzlePreset> puzzleHandle;
  engine::AssetHandle<LevelModel> modelHandle;
  std::shared_ptr<PuzzlePreset> puzzle_;
  std::shared_ptr<LevelModel> model_;
};

}  // namespace Quarnel::Pellion
