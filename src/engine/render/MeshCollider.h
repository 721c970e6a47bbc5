#pragma once
// A mesh that ray casts can hit, on its node's layer. Without a mesh of its own it uses the mesh of the
// MeshRenderer on the same node.
#include "engine/render/Raycast.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine {

class MeshCollider : public Component {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  const Mesh* EffectiveMesh() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

struct PhysicsHit {
  RaycastHit hit;
  MeshCollider* collider = nullptr;
};

// The nearest collider hit along the ray within reach, among those whose layer is in the mask.
std::optional<PhysicsHit> RaycastColliders(const Ray& ray, float maxDistance, std::uint32_t layerMask);

}  // namespace engine
