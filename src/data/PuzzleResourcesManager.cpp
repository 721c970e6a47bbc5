#include "data/PuzzleResourcesManager.h"

#include "engine/scene/RunStatic.h"

namespace Quarnel::Pellion {

using Foundation::Utils::EngineAsyncOperationStatusExtensions;

engine::Task<PuzzleResourcesManager::AsyncOperationStatus> PuzzleResourcesManager::LoadAllResources(
    std::shared_ptr<const LevelPreset> levelPreset) {
  if (!puzzleHandle_.IsValid()) {
    puzzleHandle_ = levelPreset->LoadPuzzle();
    co_await puzzleHandle_.Wait();
    puzzle_ = puzzleHandle_.Result();
    if (EngineAsyncOperationStatusExtensions::ToExtendedStatus(puzzleHandle_.Status()) !=
        AsyncOperationStatus::Succeeded) {
      co_return AsyncOperationStatus::Failed;
    }
  }
  if (levelPreset->ContainsModel() && !modelHandle_.IsValid()) {
    modelHandle_ = levelPreset->LoadModel();
    co_await modelHandle_.Wait();
    model_ = modelHandle_.Result();
    if (EngineAsyncOperationStatusExtensions::ToExtendedStatus(modelHandle_.Status()) !=
        AsyncOperationStatus::Succeeded) {
      Dispose();
      co_return AsyncOperationStatus::Failed;
    }
  }
  co_return AsyncOperationStatus::Succeeded;
}

void PuzzleResourcesManager::Dispose() {
  // After the run has ended its catalogue is gone with everything it held.
  if (engine::RunState::TryCurrent() && (puzzleHandle_.IsValid() || modelHandle_.IsValid())) {
    auto& assets = engine::Assets::Current();
    assets.Release(puzzleHandle_);
    assets.Release(modelHandle_);
  }
  puzzleHandle_ = {};
  modelHandle_ = {};
  puzzle_ = nullptr;
  model_ = nullptr;
}

}  // namespace Quarnel::Pellion
