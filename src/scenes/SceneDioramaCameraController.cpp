/*
 * Drives a diorama's camera: aims the node at its target each late update, orbits on request and
 * turns screen points into collider hits. Around each draw it swaps the active scene, with
 * BeforeCameraDraw storing the previous one in lastActiveScene and AfterCameraDraw putting it
 * back, so the two handlers must stay connected as a pair.
 */
#include "scenes/SceneDioramaCameraController.h"

#include "engine/device/Display.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

#include <glm/common.hpp>

namespace Quarnel::Pellion::Scenes {
namespace {

bool IsLoadedScene(engine::SceneHandle handle) {
  auto* scenes = engine::SceneManager::TryCurrent();
  const engine::Scene* scene = scenes != nullptr ? scenes->Get(handle) : nullptr;
  return scene != nullptr && scene->IsLoaded();
}

}  // namespace

void SceneDioramaCameraController::Awake() {
  // The menu shows through wherever the diorama draws nothing.
  if (auto* camera = targetCamera.TryGet()) camera->SetBackground(std::nullopt);
}

void SceneDioramaCameraController::OnEnable() {
  if (auto* camera = targetCamera.TryGet()) {
    camera->BeforeDraw.Connect(this, &SceneDioramaCameraController::BeforeCameraDraw);
    camera->AfterDraw.Connect(this, &SceneDioramaCameraController::AfterCameraDraw);
    // Remembers the camera actually connected, so OnDisable detaches from that one even if
    // targetCamera changes.
    subscribed_ = camera;
  }
}

void SceneDioramaCameraController::OnDisable() {
  if (auto* camera = subscribed_.TryGet()) {
    camera->BeforeDraw.Disconnect(this, &SceneDioramaCameraController::BeforeCameraDraw);
    camera->AfterDraw.Disconnect(this, &SceneDioramaCameraController::AfterCameraDraw);
  }
  subscribed_ = nullptr;
}

void SceneDioramaCameraController::OnDestroy() { OnDisable(); }

void SceneDioramaCameraController::LateUpdate() {
  const engine::Node* target = lookAtTarget.TryGet();
  // A node cannot look at its own position, as that gives no direction.
  if (target == nullptr || target == &GetNode()) return;
  GetNode().LookAt(target->Position(), target->Up());
}

void SceneDioramaCameraController::Rotate(float degrees) {
  const engine::Node* target = lookAtTarget.TryGet();
  engine::Camera* camera = targetCamera.TryGet();
  if (target == nullptr || camera == nullptr) return;
  camera->GetNode().RotateAround(target->Position(), target->Up(), degrees);
}

bool SceneDioramaCameraController::Raycast(glm::vec2 viewportPos, engine::PhysicsHit& hit) const {
  hit = {};
  const engine::Camera* camera = targetCamera.TryGet();
  if (camera == nullptr) return false;
  const engine::CameraView view = camera->View();
  // The point is on the whole screen, and the camera may draw into a part of it.
  const glm::vec2 screen =
      glm::vec2(view.Viewport().size) / glm::max(camera->Settings().viewportSize, glm::vec2(1e-6F));
  // Viewport pixels divided by the viewport's share give the whole screen: 1000 x 500 pixels at
  // shares 0.5 and 0.25 mean 2000 x 2000, so the point (0.25, 0.1) becomes pixel (500, 200). The
  // 1e-6 floor avoids dividing by zero.
  const engine::Ray ray = view.ScreenPointToRay(viewportPos * screen);
  const auto found = engine::RaycastColliders(ray, RaycastDistance, engine::LayerBit(engine::LayerNamed(SceneLayer)));
  if (!found) return false;
  hit = *found;
  return true;
}

void SceneDioramaCameraController::BeforeCameraDraw() {
  auto* scenes = engine::SceneManager::TryCurrent();
  if (scenes == nullptr) return;
  // Stored before the loaded check, so AfterCameraDraw restores the right scene even when no
  // switch was made.
  lastActiveScene = scenes->ActiveScene();
  const engine::SceneHandle own = GetNode().GetScene();
  if (IsLoadedScene(own)) scenes->SetActiveScene(own);
}

void SceneDioramaCameraController::AfterCameraDraw() {
  auto* scenes = engine::SceneManager::TryCurrent();
  // The earlier scene may have been unloaded during the draw; the active scene is then left as it
  // is.
  if (scenes != nullptr && IsLoadedScene(lastActiveScene)) scenes->SetActiveScene(lastActiveScene);
}

}  // namespace Quarnel::Pellion::Scenes
