/*
 * Runs scene loads that can overlap, be cancelled or outlive the loader. LoadAsync starts or joins
 * a load, waits for it frame by frame, then records the outcome and prepares the diorama; Unload
 * undoes all of it. Three maps with the same keys hold the progress, and the lookups read them
 * without waiting. After its wait a load must prove that the loader still lives and that the
 * descriptor is still its own before it touches them.
 */
#include "scenes/SceneDioramaLoader.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "scenes/SceneDiorama.h"
#include "scenes/SceneDioramaCameraController.h"
#include "utils/timing/DeltaTimeMarker.h"

#include <vector>

namespace Quarnel::Pellion::Scenes {

engine::Task<> SceneDioramaLoader::LoadAsync(Descriptor descriptor, engine::CancellationToken token) {
  if (!descriptor) co_return;
  engine::SceneHandle loaded;
  if (TryGetSceneInstance(descriptor, loaded)) co_return;

  // A second call for the same descriptor joins the stored operation. After a failure that
  // operation is already done, so a new call ends as Failed again until Unload drops the handle.
  auto stored = _operationHandles.find(descriptor);
  if (stored == _operationHandles.end()) {
    stored = _operationHandles.emplace(descriptor, descriptor->LoadScene()).first;
  }
  const engine::SceneLoad handle = stored->second;
  auto& source = _cancellationSources[descriptor];
  // The earlier call's source is disposed, not cancelled; that call learns of the takeover by
  // comparing sources after its wait.
  if (source) source->Dispose();
  source = std::make_shared<engine::CancellationTokenSource>(engine::CancellationTokenSource::CreateLinked(
      {token, Foundation::Utils::EngineCancellationTokenSource::GlobalToken()}));
  // This copy outlives the map entry, which Unload may erase during the wait, and serves as the
  // identity of this call.
  const std::shared_ptr<engine::CancellationTokenSource> own = source;
  const engine::CancellationToken combined = own->Token();

  Foundation::Utils::DeltaTimeMarker marker("loading_scene_" + descriptor->ID());
  marker.Begin();
  _states[descriptor] = State::Loading;
  // Taken before the first wait, because the loader's members cannot be read once it is destroyed.
  const std::shared_ptr<bool> alive = alive_;
  while (!handle.IsDone()) co_await engine::NextFrame();
  marker.End();
  if (!*alive) co_return;

  // Only the load that still owns the descriptor decides about it: a later load (or an unload and a new
  // load) of the same descriptor must not lose its scene to this one's cancellation.
  const auto current = _operationHandles.find(descriptor);
  // If call B joins call A's load, both see the same operation but only B's source is stored, so A
  // leaves and B decides. After an unload and a new load, the operation differs as well.
  const bool ownsHandle = current != _operationHandles.end() && current->second.Operation() == handle.Operation();
  const auto currentSource = _cancellationSources.find(descriptor);
  const bool ownsSource = currentSource != _cancellationSources.end() && currentSource->second == own;
  if (!ownsHandle || !ownsSource) co_return;

  // The wait does not watch the token, so a cancelled load runs to its end and is unloaded here.
  if (combined.IsCancellationRequested()) {
    Unload(descriptor);
    co_return;
  }
  // Must be set before the lookup below, which finds a scene only in state Loaded; a failed load
  // therefore skips the setup.
  _states[descriptor] = handle.Status() == engine::AsyncStatus::Succeeded ? State::Loaded : State::Failed;

  SceneDiorama* diorama = nullptr;
  if (TryGetSceneDiorama(descriptor, diorama)) {
    // Stays inactive when the load ends; later lookups still find it.
    diorama->GetNode().SetActive(false);
    diorama->Initialize(descriptor);
    if (auto* controller = diorama->CameraController()) {
      if (auto* camera = controller->Camera()) camera->SetDepth(1);
    }
  }
}

void SceneDioramaLoader::Unload(const Descriptor& descriptor) {
  const auto handle = _operationHandles.find(descriptor);
  if (handle == _operationHandles.end()) return;
  if (handle->second.IsValid()) {
    // Without a current scene manager only the loader's own records are cleared.
    if (auto* scenes = engine::SceneManager::TryCurrent()) scenes->UnloadAsync(handle->second.Scene()).Detach();
  }
  if (const auto source = _cancellationSources.find(descriptor); source != _cancellationSources.end()) {
    if (source->second) {
      source->second->Cancel();
      source->second->Dispose();
    }
    _cancellationSources.erase(source);
  }
  _operationHandles.erase(handle);
  // A missing entry reads as Unloaded in GetState, so erasing is enough.
  _states.erase(descriptor);
}

SceneDioramaLoader::State SceneDioramaLoader::GetState(const Descriptor& descriptor) const {
  const auto found = _states.find(descriptor);
  return found == _states.end() ? State::Unloaded : found->second;
}

bool SceneDioramaLoader::TryGetSceneInstance(const Descriptor& descriptor, engine::SceneHandle& scene) const {
  // Cleared first, so a false result never leaves an old handle in the caller's variable.
  scene = {};
  if (GetState(descriptor) != State::Loaded) return false;
  const auto handle = _operationHandles.find(descriptor);
  if (handle == _operationHandles.end() || handle->second.Status() != engine::AsyncStatus::Succeeded) return false;
  scene = handle->second.Scene();
  return true;
}

bool SceneDioramaLoader::TryGetSceneDiorama(const Descriptor& descriptor, SceneDiorama*& diorama) const {
  diorama = nullptr;
  engine::SceneHandle handle;
  if (!TryGetSceneInstance(descriptor, handle)) return false;
  auto* scenes = engine::SceneManager::TryCurrent();
  const engine::Scene* scene = scenes != nullptr ? scenes->Get(handle) : nullptr;
  if (scene == nullptr) return false;
  for (const auto& root : scene->Roots()) {
    // The first root that holds a diorama wins.
    if (auto* found = root->GetComponentInChildren<SceneDiorama>(true)) {
      diorama = found;
      return true;
    }
  }
  return false;
}

engine::Task<> SceneDioramaLoader::WaitLoaded(Descriptor descriptor, engine::CancellationToken token) {
  // The flag is tested before IsLoaded in the loop, since IsLoaded reads the loader's maps.
  const std::shared_ptr<bool> alive = alive_;
  while (*alive && !IsLoaded(descriptor) && !token.IsCancellationRequested()) co_await engine::NextFrame();
}

void SceneDioramaLoader::Dispose() {
  std::vector<Descriptor> loaded;
  loaded.reserve(_operationHandles.size());
  // The keys are copied because Unload erases from the map being walked and still uses its
  // descriptor reference afterwards.
  for (const auto& [descriptor, handle] : _operationHandles) loaded.push_back(descriptor);
  for (const auto& descriptor : loaded) Unload(descriptor);
  _states.clear();
  _cancellationSources.clear();
  _operationHandles.clear();
}

}  // namespace Quarnel::Pellion::Scenes
