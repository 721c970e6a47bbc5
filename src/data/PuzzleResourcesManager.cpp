/*
 * Loads a level's puzzle and then its model, if it has one, waiting for each in turn and keeping
 * the result beside its handle. Dispose gives the handles back to the catalogue and forgets the
 * results.
 */
#include "data/PuzzleResourcesManager.h"

#include "engine/scene/RunStatic.h"

namespace Quarnel::Pellion {

using Foundation::Utils::EngineAsyncOperationStatusExtensions;

engine::Task<PuzzleResourcesManager::AsyncOperationStatus> PuzzleResourcesManager::LoadAllResources(
    std::shared_ptr<const LevelPreset> levelPreset) {
  if (!puzzleHandle.IsValid()) {
    puzzleHandle = levelPreset->LoadPuzzle();
    co_await puzzleHandle.Wait();
    puzzle_ = puzzleHandle.Result();
    if (EngineAsyncOperationStatusExtensions::ToExtendedStatus(puzzleHandle.Status()) !=
        AsyncOperationStatus::Succeeded) {
      co_return AsyncOperationStatus::Failed;
    }
  }
  if (levelPreset->ContainsModel() && !modelHandle.IsValid()) {
    modelHandle = levelPreset->LoadModel();
    co_await modelHandle.Wait();
    model_ = modelHandle.Result();
    if (EngineAsyncOperationStatusExtensions::ToExtendedStatus(modelHandle.Status()) !=
        AsyncOperationStatus::Succeeded) {
      // The puzzle may already be loaded here; letting it go too makes the next call start again
      // with both.
      Dispose();
      co_return AsyncOperationStatus::Failed;
    }
  }
  co_return AsyncOperationStatus::Succeeded;
}

void PuzzleResourcesManager::Dispose() {
  // After the run has ended its catalogue is gone with everything it held.
  if (engine::RunState::TryCurrent() && (puzzleHandle.IsValid() || modelHandle.IsValid())) {
    auto& assets = engine::Assets::Current();
    assets.Release(puzzleHandle);
    assets.Release(modelHandle);
  }
  // Cleared even when the release was skipped, so a second Dispose finds no valid handle and
  // LoadAllResources can load again.
  puzzleHandle = {};
  modelHandle = {};
  puzzle_ = nullptr;
  model_ = nullptr;
}

}  // namespace Quarnel::Pellion
