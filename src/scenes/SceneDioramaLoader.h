#pragma once
// Loads the dioramas' scenes additively, one per descriptor, and hands their SceneDiorama to the scenes
// tab. Per descriptor it keeps the load state, the scene's load handle (until unloaded, also after a
// failure) and the cancellation source of the last load. One loader per scenes tab.
#include "data/SceneDioramaDescriptor.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <map>
#include <memory>

namespace Quarnel::Pellion::Scenes {

class SceneDiorama;

class SceneDioramaLoader {
 public:
  enum class State { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };
  using Descriptor = std::shared_ptr<const SceneDioramaDescriptor>;

  SceneDioramaLoader() = default;
  SceneDioramaLoader(const SceneDioramaLoader&) = delete;
  SceneDioramaLoader& operator=(const SceneDioramaLoader&) = delete;
  ~SceneDioramaLoader() {
    *alive_ = false;
    Dispose();
  }

  // Ends when the load has ended, whatever its outcome. A load whose token is cancelled meanwhile is
  // unloaded as soon as it completes, unless a later load of the descriptor has taken it over.
  engine::Task<> LoadAsync(Descriptor descriptor, engine::CancellationToken token);
  // Starts unloading the descriptor's scene and forgets its handle, source and state; nothing waits.
  void Unload(const Descriptor& descriptor);
  State GetState(const Descriptor& descriptor) const;
  bool IsLoaded(const Descriptor& descriptor) const { return GetState(descriptor) == State::Loaded; }
  bool TryGetSceneInstance(const Descriptor& descriptor, engine::SceneHandle& scene) const;
  // The scene's diorama, inactive ones included.
  bool TryGetSceneDiorama(const Descriptor& descriptor, SceneDiorama*& diorama) const;
  // Checks once per frame until the scene is loaded or the token is cancelled; ends normally in both
  // cases (a failed load never ends it).
  engine::Task<> WaitLoaded(Descriptor descriptor, engine::CancellationToken token);
  void Dispose();

 private:
  std::map<Descriptor, State> _states;
  std::map<Descriptor, std::shared_ptr<engine::CancellationTokenSource>> _cancellationSources;
  std::map<Descriptor, engine::SceneLoad> _operationHandles;
  // Read by loads still waiting when the loader goes away (it lives in a tab that may be destroyed).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quarnel::Pellion::Scenes
