/*
 * Takes one playground's scene through load and unload, with LoadAdditionalObjects and
 * UnloadAdditionalObjects as the hooks for a subclass's own work. isLoaded_ turns true only when
 * both the scene and the hook have succeeded, and a repeated load or unload returns true at once.
 * Cancellation is tested after the waits, and a cancelled call leaves the flag as it was.
 */
#include "flow/Playground.h"

#include "engine/log/Log.h"
#include "utils/async/TaskExtensions.h"

#include <string>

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
  bool ok = false;
  try {
    ok = co_await LoadAdditionalObjects(token);
  } catch (const engine::CancelledError&) {
    // Passed on to the caller, so a cancelled load is not logged as a failed one.
    throw;
  } catch (...) {
    // A level that cannot be wired is a failed switch: the old playground stays, the new scene goes.
    engine::log::CurrentException("The playground '" + (settings ? settings->Name() : std::string{}) +
                                  "' could not be loaded");
    ok = false;
  }
  if (token.IsCancellationRequested()) co_return false;
  if (!ok) {
    // Detached, so the caller learns of the failure without waiting for the scene to go.
    manager.UnloadAsync(scene_).Detach();
    isLoaded_ = false;
    co_return false;
  }
  isLoaded_ = true;
  co_return true;
}

engine::Task<bool> Playground::UnloadAsync(engine::CancellationToken token) {
  if (!isLoaded_) co_return true;
  // Runs while the scene is still loaded, so a subclass can reach its objects. The hook's result
  // is not used; only cancellation stops the unload.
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
