/*
 * Keeps one run's scenes and takes their nodes and components through loading, waking, frame calls
 * and destruction. A load adds a Loading scene at once; after a frame's wait Build fills it under
 * a BuildScope, which holds waking back until the builder is done. Started components sit in call
 * lists where removal leaves a null hole, so callbacks may change the lists during a walk.
 * Unloading marks a scene and destroys its roots, but the Scene itself goes in RunDestruction once
 * it has none. Exceptions from component callbacks are logged and do not stop the step.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Errors.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {
// Managers nest: each restores its predecessor when destroyed, so they must be destroyed in
// reverse order of construction.
SceneManager* current = nullptr;

template <class F>
void Guarded(const char* what, const Component& component, F&& call) {
  try {
    call();
  } catch (...) {
    log::CurrentException(fmt::format("{} on '{}'", what, component.GetNode().Name()));
  }
}

// Children before parents.
void CollectSubtree(Node& node, std::vector<Node*>& out) {
  // Appends to out without clearing it. For A with children B and C, and D under B, the order is
  // D, B, C, A.
  for (const auto& child : node.Children()) CollectSubtree(*child, out);
  out.push_back(&node);
}
}  // namespace

SceneManager::SceneManager() : previous_(current) {
  // Takes id 1, since 0 marks an invalid handle; other scenes count from 2.
  persistent_ = std::make_unique<Scene>(SceneHandle{nextHandle_++}, "DontDestroyOnLoad");
  persistent_->state_ = Scene::State::Loaded;
  current = this;
}

SceneManager::~SceneManager() {
  // Runs while current still points here, so teardown callbacks can reach this manager through
  // Current().
  DestroyAll();
  current = previous_;
}

SceneManager& SceneManager::Current() {
  if (current == nullptr) throw InvalidOperationError("No engine is running");
  return *current;
}

SceneManager* SceneManager::TryCurrent() { return current; }

// A second registration of a name replaces the first. Build looks the name up only when it runs,
// so registering after LoadAsync can still be in time.
void SceneManager::Register(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

Scene& SceneManager::NewScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(SceneHandle{nextHandle_++}, name));
  return *scenes_.back();
}

SceneLoad SceneManager::LoadAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  const SceneHandle handle = NewScene(name).Handle();
  Build(operation, handle).Detach();
  return {handle, operation};
}

// Both parameters are by value: the coroutine's own copies must last across the suspension.
Task<> SceneManager::Build(std::shared_ptr<AsyncOperation> operation, SceneHandle handle) {
  bool cancelled = false;
  try {
    co_await NextFrame();
  } catch (const CancelledError&) {
    // Cancellation joins the failure path below, so the operation is still completed.
    cancelled = true;
  }
  // Looked up again by handle because an unload during the wait may have marked or freed the
  // scene.
  Scene* scene = Get(handle);
  if (cancelled || scene == nullptr || scene->state_ != Scene::State::Loading) {
    operation->Complete(AsyncStatus::Failed, "The scene was unloaded before it loaded");
    co_return;
  }
  auto builder = builders_.find(scene->name_);
  if (builder == builders_.end()) {
    log::Error("Scene '{}' is not registered", scene->name_);
    scene->state_ = Scene::State::Unloading;
    operation->Complete(AsyncStatus::Failed, "Scene '" + scene->name_ + "' is not registered");
    co_return;
  }
  bool built = true;
  {
    // Declared first in the block, so it is released last: when this is the outermost scope, nodes
    // wake after building_ is restored and state_ is set.
    const BuildScope scope(*this);
    Scene* outer = building_;
    building_ = scene;
    try {
      builder->second(*scene);
    } catch (...) {
      log::CurrentException(fmt::format("Building scene '{}'", scene->name_));
      built = false;
    }
    building_ = outer;
    scene->state_ = built ? Scene::State::Loaded : Scene::State::Unloading;
  }
  if (!built) {
    // Whatever the builder made before it threw is destroyed by the normal unload path.
    UnloadAsync(handle).Detach();
    operation->Complete(AsyncStatus::Failed, "Scene '" + scene->name_ + "' failed to build");
    co_return;
  }
  // The first scene loaded into an empty engine is the active one, as a run's opening scene must be.
  if (Get(active_) == nullptr) active_ = handle;
  operation->SetProgress(1);
  // Completed last, so whoever continues on success finds the state, active scene and progress
  // already set.
  operation->Complete(AsyncStatus::Succeeded);
}

Task<> SceneManager::UnloadAsync(SceneHandle handle) {
  Scene* scene = Get(handle);
  if (scene == nullptr || scene == persistent_.get()) co_return;
  scene->state_ = Scene::State::Unloading;
  if (active_ == handle) {
    active_ = {};
    // The newest loaded scene takes over. With 2, 3 and 4 loaded and 4 being unloaded, 4 is
    // skipped because its state has already changed, and 3 becomes active. If none is loaded, the
    // handle stays invalid.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
      if ((*it)->IsLoaded()) {
        active_ = (*it)->Handle();
        break;
      }
    }
  }
  // Walks a copy, so changes to roots_ during the calls cannot invalidate the loop.
  for (const auto& root : std::vector(scene->roots_)) Destroy(root.get());
  co_await AwaitUnloaded(handle);
}

Task<> SceneManager::AwaitUnloaded(SceneHandle handle) {
  while (Get(handle) != nullptr) co_await NextFrame();
}

// Returns scenes in whatever state they are, Loading and Unloading included; callers check the
// state themselves.
Scene* SceneManager::Get(SceneHandle handle) const {
  if (!handle.IsValid()) return nullptr;
  if (handle == persistent_->Handle()) return persistent_.get();
  for (const auto& scene : scenes_) {
    if (scene->Handle() == handle) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::FindByName(const std::string& name) const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if ((*it)->Name() == name && (*it)->GetState() != Scene::State::Unloading) return it->get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::Scenes() const {
  std::vector<Scene*> out;
  out.reserve(scenes_.size());
  for (const auto& scene : scenes_) out.push_back(scene.get());
  return out;
}

bool SceneManager::SetActiveScene(SceneHandle handle) {
  Scene* scene = Get(handle);
  if (scene == nullptr || scene == persistent_.get() || !scene->IsLoaded()) return false;
  active_ = handle;
  return true;
}

Scene& SceneManager::CreationScene() {
  // A scene under construction wins over the active one. With neither usable, an "Untitled" scene
  // is made active, so later calls reuse it.
  if (building_ != nullptr) return *building_;
  if (Scene* active = Get(active_); active != nullptr && active->IsLoaded()) return *active;
  Scene& untitled = NewScene("Untitled");
  untitled.state_ = Scene::State::Loaded;
  active_ = untitled.Handle();
  return untitled;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
  if (node == nullptr || !node->IsAlive()) return;
  Node* root = node->Root();
  if (root->scene_ == persistent_.get()) return;
  // Keeps the root owned between leaving one list and joining the other.
  auto shared = root->Shared();
  auto& roots = root->scene_->roots_;
  roots.erase(std::ranges::find(roots, shared));
  persistent_->roots_.push_back(shared);
  root->SetSceneRecursively(persistent_.get());
}

void SceneManager::RunStarts() {
  // Components queued by a Start call land in the now empty starts_ and wait for the next
  // RunStarts.
  startScratch_.swap(starts_);
  for (auto& component : startScratch_) {
    // Cleared even for components skipped below, so that they can be queued again later.
    component->startQueued_ = false;
    if (!component->IsAlive() || !component->enabledState_ || component->started_) continue;
    // Set before the call, so a Start that throws is not tried again.
    component->started_ = true;
    Guarded("Start", *component, [&] { component->Start(); });
    // Start may have disabled its own component, which must then stay out of the call lists.
    if (component->enabledState_) AddUpdate(*component);
  }
  startScratch_.clear();
}

void SceneManager::RunUpdates() {
  // By index: a call may enable components, which then join the end of the list.
  for (std::size_t i = 0; i < updates_.items.size(); ++i) {
    Component* component = updates_.items[i];
    if (component == nullptr) continue;
    try {
      component->Update();
    } catch (...) {
      log::CurrentException(fmt::format("Update on '{}'", component->GetNode().Name()));
    }
    if (component->noUpdate_) updates_.Remove(*component);
  }
}

void SceneManager::RunLateUpdates() {
  for (std::size_t i = 0; i < lates_.items.size(); ++i) {
    Component* component = lates_.items[i];
    if (component == nullptr) continue;
    try {
      component->LateUpdate();
    } catch (...) {
      log::CurrentException(fmt::format("LateUpdate on '{}'", component->GetNode().Name()));
    }
    if (component->noLateUpdate_) lates_.Remove(*component);
  }
}

void SceneManager::QueueDestroy(Doomed doomed) { doomed_.push_back(std::move(doomed)); }

void SceneManager::RunDestruction() {
  // OnDestroy may destroy more: those go in the same step, within reason.
  for (int round = 0; round < 16; ++round) {
    // Swept every round, before the empty test, so roots that OnDestroy adds to a dying scene are
    // caught too.
    for (const auto& scene : scenes_) {
      if (scene->state_ != Scene::State::Unloading) continue;
      for (const auto& root : std::vector(scene->roots_)) Destroy(root.get());
    }
    if (doomed_.empty()) break;
    // Taken out first because the calls below may queue more, which form the next round. Anything
    // left after 16 rounds stays queued for the next call.
    auto batch = std::move(doomed_);
    doomed_.clear();
    for (auto& doomed : batch) {
      if (doomed.node) {
        DestroyNow(*doomed.node);
      } else {
        DestroyNow(*doomed.component);
      }
    }
  }
  for (std::size_t i = 0; i < scenes_.size();) {
    Scene& scene = *scenes_[i];
    if (scene.state_ == Scene::State::Unloading && scene.roots_.empty()) {
      scene.state_ = Scene::State::Unloaded;
      if (active_ == scene.Handle()) active_ = {};
      scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Closing holes shifts entries, which would make an index walk such as RunUpdates skip some, so
  // Remove leaves it to this step.
  updates_.Compact();
  lates_.Compact();
}

void SceneManager::EndComponent(Component& component) {
  if (!component.IsAlive()) return;
  // The order matters: Refresh sees the flag, OnDestroy runs while IsAlive is still true, and
  // cancellation comes after it turns false. A component that was never awake gets no OnDestroy.
  component.destroying_ = true;
  component.Refresh();
  if (component.awake_) Guarded("OnDestroy", component, [&] { component.OnDestroy(); });
  ObjectLifetime::End(component);
  if (component.destroySource_) component.destroySource_->Cancel();
}

void SceneManager::DestroyNow(Component& component) {
  if (!component.IsAlive()) return;
  // Keeps the component in memory after its node's list lets go of it.
  auto hold = std::static_pointer_cast<Component>(component.shared_from_this());
  EndComponent(component);
  auto& list = component.node_->components_;
  if (auto it = std::ranges::find(list, hold); it != list.end()) list.erase(it);
}

void SceneManager::DestroyNow(Node& node) {
  if (!node.IsAlive()) return;
  auto hold = node.Shared();
  std::vector<Node*> subtree;
  // Callbacks may add children or components to the dying subtree: go again until none appear.
  for (int round = 0; round < 4; ++round) {
    subtree.clear();
    CollectSubtree(node, subtree);
    bool pending = false;
    for (Node* each : subtree) each->destroying_ = true;
    for (Node* each : subtree) each->RefreshComponents();  // disables first
    for (Node* each : subtree) {
      // Walked by index with a copied pointer, as OnDestroy may grow the list and move its
      // storage.
      for (std::size_t i = 0; i < each->components_.size(); ++i) {
        auto component = each->components_[i];
        if (!component->IsAlive()) continue;
        pending = true;
        EndComponent(*component);
      }
    }
    // Usually the second round ends here: the first ended every component and nothing new
    // appeared.
    if (!pending) break;
  }
  subtree.clear();
  CollectSubtree(node, subtree);
  // Must be asked for before the loop below clears parent_ and scene_.
  auto& siblings = node.Siblings();
  if (auto it = std::ranges::find(siblings, hold); it != siblings.end()) siblings.erase(it);
  // Children first: a parent's list is cleared only after its children are done with.
  for (Node* each : subtree) {
    ObjectLifetime::End(*each);
    // Components still alive after the fourth round end here without OnDestroy.
    for (const auto& component : each->components_) ObjectLifetime::End(*component);
    --nodeCount_;
    each->components_.clear();
    each->children_.clear();
    each->parent_ = nullptr;
    each->scene_ = nullptr;
  }
}

void SceneManager::DestroyAll() {
  // Callbacks on the way out may make new nodes (even new scenes): go round until nothing is left.
  for (int round = 0; round < 16; ++round) {
    bool any = !persistent_->roots_.empty() || !doomed_.empty();
    for (const auto& scene : scenes_) {
      // RunDestruction sweeps the roots of Unloading scenes; the persistent scene is not in
      // scenes_, so its roots are destroyed explicitly.
      scene->state_ = Scene::State::Unloading;
      any = any || !scene->roots_.empty();
    }
    if (!any) break;
    for (const auto& root : std::vector(persistent_->roots_)) Destroy(root.get());
    RunDestruction();
  }
  // What a callback kept making past that ends without further calls.
  for (Scene* scene : Scenes()) {
    for (const auto& root : std::vector(scene->roots_)) Abandon(*root);
  }
  for (const auto& root : std::vector(persistent_->roots_)) Abandon(*root);
  scenes_.clear();
  persistent_->roots_.clear();
  doomed_.clear();
  deferredWake_.clear();
  active_ = {};
  starts_.clear();
  // The lists hold raw pointers that must not outlive the components. holes is reset too, because
  // Count subtracts it from the size.
  updates_.items.clear();
  updates_.holes = 0;
  lates_.items.clear();
  lates_.holes = 0;
}

// Calls neither Refresh nor OnDestroy, so those callbacks cannot make further objects. That is why
// it must leave the call lists itself.
void SceneManager::Abandon(Node& node) {
  auto hold = node.Shared();
  std::vector<Node*> subtree;
  CollectSubtree(node, subtree);
  for (Node* each : subtree) {
    for (const auto& component : each->components_) {
      RemoveUpdate(*component);
      ObjectLifetime::End(*component);
    }
    // Tested before End, so a node that already died is not counted off twice.
    if (each->IsAlive()) --nodeCount_;
    ObjectLifetime::End(*each);
    each->components_.clear();
    each->children_.clear();
    each->parent_ = nullptr;
    each->scene_ = nullptr;
  }
}

void SceneManager::AddUpdate(Component& component) {
  if (!component.noUpdate_) updates_.Add(component);
  if (!component.noLateUpdate_) lates_.Add(component);
}

void SceneManager::RemoveUpdate(Component& component) {
  updates_.Remove(component);
  lates_.Remove(component);
}

void SceneManager::CallList::Add(Component& component) {
  // The index doubles as the membership mark: negative means not listed, so adding or removing
  // twice does nothing.
  if (component.*index >= 0) return;
  component.*index = static_cast<std::int32_t>(items.size());
  items.push_back(&component);
}

void SceneManager::CallList::Remove(Component& component) {
  if (component.*index < 0) return;
  items[static_cast<std::size_t>(component.*index)] = nullptr;
  component.*index = -1;
  ++holes;
}

// Keeps the order and renumbers: [A, null, C] with one hole becomes [A, C], and C's index goes
// from 2 to 1.
void SceneManager::CallList::Compact() {
  if (holes == 0) return;
  std::size_t out = 0;
  for (Component* component : items) {
    if (component == nullptr) continue;
    component->*index = static_cast<std::int32_t>(out);
    items[out++] = component;
  }
  items.resize(out);
  holes = 0;
}

void SceneManager::QueueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  starts_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void SceneManager::DeferWake(Node& node) {
  if (node.wakePending_) return;
  node.wakePending_ = true;
  deferredWake_.push_back(node.Shared());
}

void SceneManager::WakeDeferred() {
  while (!deferredWake_.empty()) {
    auto pending = std::move(deferredWake_);
    deferredWake_.clear();
    for (const auto& node : pending) {
      // Already woken as part of an earlier entry's subtree.
      if (!node->wakePending_) continue;
      // Climbs to the highest pending ancestor in an unbroken chain. If parent P is queued before
      // its child C, both are still woken from P's subtree, C first, and C's own entry is then
      // skipped.
      Node* top = node.get();
      while (top->parent_ != nullptr && top->parent_->wakePending_) top = top->parent_;
      std::vector<Node*> order;
      CollectSubtree(*top, order);
      std::erase_if(order, [](Node* each) { return !each->wakePending_; });
      // All flags drop before the first callback, so a node deferred again during the calls is
      // queued anew.
      for (Node* each : order) each->wakePending_ = false;
      for (Node* each : order) each->RefreshComponents();
    }
  }
}

SceneManager::BuildScope::BuildScope(SceneManager& manager) : manager_(manager) { ++manager_.buildDepth_; }

SceneManager::BuildScope::~BuildScope() {
  // Only the outermost scope wakes nodes: going from 2 to 1 does nothing, from 1 to 0 wakes them.
  if (--manager_.buildDepth_ == 0) manager_.WakeDeferred();
}

}  // namespace engine
