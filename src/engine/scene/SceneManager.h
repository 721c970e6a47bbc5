#pragma once
// The scenes of one run and the lifecycle machinery of their nodes and components: scene builders by
// name, additive asynchronous loads known by handle, unloads, the active scene, persistent objects,
// and the frame steps "starts", "updates", "late updates" and "destruction".
#include "engine/async/AsyncOperation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Builds a scene's objects: roots made with Node::Create(name) while it runs belong to that scene.
using SceneBuilder = std::function<void(Scene&)>;

// The handle of one scene load. Succeeded once the scene's objects are built and awake.
class SceneLoad {
 public:
  SceneLoad() = default;
  SceneLoad(SceneHandle scene, std::shared_ptr<AsyncOperation> operation)
      : scene_(scene), operation_(std::move(operation)) {}

  bool IsValid() const { return operation_ != nullptr; }
  SceneHandle Scene() const { return scene_; }
  bool IsDone() const { return operation_ && operation_->IsDone(); }
  AsyncStatus Status() const { return operation_ ? operation_->Status() : AsyncStatus::None; }
  float Progress() const { return operation_ ? operation_->Progress() : 0; }
  const std::shared_ptr<AsyncOperation>& Operation() const { return operation_; }
  Task<> Wait(CancellationToken token = {}) const { return WaitFor(operation_, std::move(token)); }

 private:
  SceneHandle scene_;
  std::shared_ptr<AsyncOperation> operation_;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The scene manager of the running engine; throws InvalidOperationError when none runs.
  static SceneManager& Current();
  static SceneManager* TryCurrent();

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return builders_.contains(name); }

  // Starts an additive load: the scene is built in the next frame's waiting-tasks step, inactive
  // objects first built, then woken children before parents. An unknown name fails (and is logged).
  SceneLoad LoadAsync(const std::string& name);
  // Destroys the scene's objects at the end of this frame; the task ends when they are gone.
  Task<> UnloadAsync(SceneHandle scene);

  Scene* Get(SceneHandle handle) const;
  // The most recently loaded scene of that name, or null.
  Scene* FindByName(const std::string& name) const;
  // Loaded and loading scenes in load order (the persistent scene not included).
  std::vector<Scene*> Scenes() const;
  SceneHandle ActiveScene() const { return active_; }
  // False when the scene is not loaded.
  bool SetActiveScene(SceneHandle scene);
  // Where roots go that are made with no parent.
  Scene& CreationScene();

  // Moves the node's root into the persistent scene, which no unload touches.
  void DontDestroyOnLoad(Node* node);
  Scene& PersistentScene() { return *persistent_; }

  // Every T on the nodes of all scenes, roots in scene order, depth first.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Frame steps.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestruction();
  // Destroys every scene now, the persistent one included (the end of a run).
  void DestroyAll();

  std::size_t NodeCount() const { return nodeCount_; }
  // Components called each frame in the update and late-update steps.
  std::size_t UpdateCount() const { return updates_.Count(); }
  std::size_t LateUpdateCount() const { return lates_.Count(); }

  // Wake suppression: while held, lifecycle calls wait; when the last is released, the nodes that
  // changed are woken, children before parents.
  class BuildScope {
   public:
    explicit BuildScope(SceneManager& manager);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    SceneManager& manager_;
  };

 private:
  friend class Node;
  friend class Component;
  friend void Destroy(Node* node);
  friend void Destroy(Component* component);

  struct Doomed {
    std::shared_ptr<Node> node;
    std::shared_ptr<Component> component;
  };

  Task<> Build(std::shared_ptr<AsyncOperation> operation, SceneHandle handle);
  Task<> AwaitUnloaded(SceneHandle handle);
  Scene& NewScene(const std::string& name);
  void Forget(Scene* scene);
  void QueueDestroy(Doomed doomed);
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void Abandon(Node& node);
  void EndComponent(Component& component);
  void AddUpdate(Component& component);
  void RemoveUpdate(Component& component);
  void QueueStart(Component& component);
  void DeferWake(Node& node);
  void WakeDeferred();
  template <class T>
  static void Collect(const Scene& scene, std::vector<T*>& out, bool includeInactive);

  std::map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  SceneHandle active_;
  std::uint32_t nextHandle_ = 1;

  // Components in enabling order; a removed one leaves a hole until the list is compacted.
  struct CallList {
    std::vector<Component*> items;
    std::size_t holes = 0;
    std::int32_t Component::* index;
    std::size_t Count() const { return items.size() - holes; }
    void Add(Component& component);
    void Remove(Component& component);
    void Compact();
  };
  CallList updates_{{}, 0, &Component::updateIndex_};
  CallList lates_{{}, 0, &Component::lateIndex_};
  std::vector<std::shared_ptr<Component>> starts_;
  std::vector<std::shared_ptr<Component>> startScratch_;
  std::vector<Doomed> doomed_;
  std::vector<std::shared_ptr<Node>> deferredWake_;
  int buildDepth_ = 0;
  std::size_t nodeCount_ = 0;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine

#include "engine/scene/Node.h"

namespace engine {

template <class T>
void SceneManager::Collect(const Scene& scene, std::vector<T*>& out, bool includeInactive) {
  for (const auto& root : scene.Roots()) root->GetComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& scene : scenes_) Collect(*scene, out, includeInactive);
  Collect(*persistent_, out, includeInactive);
  return out;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
