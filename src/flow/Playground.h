#pragma once
// One playground: an engine scene loaded next to the persistent objects, plus what the playground wires
// once its scene is active. A playground is made for one switch and never reused.
#include "data/ContentSettings.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <vector>

namespace Quarnel::Pellion {

class Playground : public engine::Object {
 public:
  virtual std::shared_ptr<const PlaygroundSettings> Settings() const { return settings_; }
  virtual void SetSettings(std::shared_ptr<const PlaygroundSettings> value) { settings_ = std::move(value); }

  bool IsLoaded() const { return isLoaded_; }
  engine::SceneHandle SceneHandle() const { return scene_; }

  // Loads the scene additively, makes it active and wires the rest; false when cancelled or when the
  // wiring failed (the scene is then unloaded again).
  engine::Task<bool> LoadAsync(engine::CancellationToken token);
  engine::Task<bool> UnloadAsync(engine::CancellationToken token);

  // The first T on or below the scene's root objects, root by root; null when none.
  template <class T>
  T* GetObject(bool includeInactive) const;
  template <class T>
  std::vector<T*> GetObjects(bool includeInactive) const;
  template <class T>
  bool TryGetObject(T*& result) const {
    result = GetObject<T>(false);
    return result != nullptr;
  }

 protected:
  virtual engine::Task<bool> LoadAdditionalObjects(engine::CancellationToken token);
  virtual engine::Task<bool> UnloadAdditionalObjects(engine::CancellationToken token);

 private:
  engine::Scene* LoadedScene() const;

  engine::SceneHandle scene_{};
  std::shared_ptr<const PlaygroundSettings> settings_;
  bool isLoaded_ = false;
};

// A playground with nothing beyond its scene.
class SimplePlayground final : public Playground {
 public:
  explicit SimplePlayground(std::shared_ptr<const PlaygroundSettings> settings) { SetSettings(std::move(settings)); }
};

template <class T>
T* Playground::GetObject(bool includeInactive) const {
  const engine::Scene* scene = LoadedScene();
  if (scene == nullptr) return nullptr;
  for (const auto& root : scene->Roots()) {
    if (!root || !root->IsAlive()) continue;
    if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Playground::GetObjects(bool includeInactive) const {
  std::vector<T*> found;
  if (const engine::Scene* scene = LoadedScene()) {
    for (const auto& root : scene->Roots()) {
      if (root && root->IsAlive()) root->GetComponentsInChildren<T>(found, includeInactive);
    }
  }
  return found;
}

}  // namespace Quarnel::Pellion
