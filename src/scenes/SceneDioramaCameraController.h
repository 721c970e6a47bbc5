#pragma once
// The camera of a diorama scene: it keeps looking at a target point, orbits around it, casts the ray that
// finds a tapped element, and makes its own scene the active one while, and only while, it draws, so
// that the diorama's own light applies to it alone.
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace Quarnel::Pellion::Scenes {

class SceneDioramaCameraController : public engine::Component {
 public:
  // The physics layer that taps are tested against.
  static constexpr const char* SceneLayer = "Scene";
  static constexpr float RaycastDistance = 1000;

  engine::Camera* Camera() const { return targetCamera.TryGet(); }

  // Turns the camera about the target's position, around the target's own up axis; positive degrees
  // turn it to the right as seen from above. Nothing without a target.
  void Rotate(float degrees);
  // The nearest collider on the "Scene" layer along the camera's ray through a point of the screen
  // (0 to 1 on both axes from the bottom left), within 1000 units. `hit` is cleared first.
  bool Raycast(glm::vec2 viewportPos, engine::PhysicsHit& hit) const;

  // Set in the editor.
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::Node> lookAtTarget;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void BeforeCameraDraw();
  void AfterCameraDraw();

  engine::SceneHandle lastActiveScene;
  engine::Ref<engine::Camera> subscribed_;
};

}  // namespace Quarnel::Pellion::Scenes
