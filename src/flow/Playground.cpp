#include "flow/Playground.h"

#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {

engine::Scene* Playground::LoadedScene() const {
  auto* manager = engine::SceneManager::TryCurrent();
  return manager != nullptr ? manager->Get(scene_) : nullptr;
}

engine::Task<bool> Playground::LoadAsync(engine::CancellationToken token) {
  if (isLoaded_) co_return true;
  auto& manager = engine::SceneManager::Current();
  const auto settings = Settings();
  const engine::SceneLoad load = manager.LoadAsync(settings ? settings->SceneName() : std::string{});
  co_await Foundation::Utils::AsyncOperationExtensions::WaitCompletion(load.Operation(), token);
  if (token.IsCancellationRequested()) co_return false;
  // The load's own scene: while the old playground unloads, two scenes of one name may be loaded.
  engine::Scene* scene = manager.Get(load.Scene());
  if (scene == nullptr || !scene->IsLoaded()) co_return false;
  scene_ = scene->Handle();
  if (!manager.SetActiveScene(scene_)) co_return false;
  const bool ok = co_await LoadAdditionalObjects(token);
  if (token.IsCancellationRequested()) co_return false;
  if (!ok) {
    manager.UnloadAsync(scene_).Detach();
    isLoaded_ = false;
    co_return false;
  }
  isLoaded_ = true;
  co_return true;
}

engine::Task<bool> Playground::UnloadAsync(engine::CancellationToken token) {
  if (!isLoaded_) co_return true;
  co_await UnloadAdditionalObjects(token);
  if (token.IsCancellationRequested()) co_return false;
  co_await engine::SceneManager::Current().UnloadAsync(scene_);
  if (token.IsCancellationRequested()) co_return false;
  isLoaded_ = false;
  co_return true;
}

engine::Task<bool> Playground::LoadAdditionalObjects(engine::CancellationToken /*token*/) { co_return true; }

engine::Task<bool> Playground::UnloadAdditionalObjects(engine::CancellationToken /*token*/) { co_return true; }

}  // namespace Quarnel::Pellion
