/*
 * Lists colliders in the RenderRegistry while they are enabled and casts rays against them. Each
 * cast gathers the current mesh, world matrix and layer of the listed colliders, so moved nodes
 * need no extra call.
 */
#include "engine/render/MeshCollider.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace engine {

const Mesh* MeshCollider::EffectiveMesh() const {
  if (mesh_) return mesh_.get();
  const auto* renderer = GetNode().GetComponent<MeshRenderer>();
  // Null when there is neither an own mesh nor a renderer with one; Raycast skips such targets.
  return renderer != nullptr ? renderer->GetMesh().get() : nullptr;
}

void MeshCollider::OnEnable() { RenderRegistry::Current().colliders.push_back(this); }

void MeshCollider::OnDisable() { std::erase(RenderRegistry::Current().colliders, this); }

std::optional<PhysicsHit> RaycastColliders(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  const auto& colliders = RenderRegistry::Current().colliders;
  std::vector<RaycastTarget> targets;
  targets.reserve(colliders.size());
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const MeshCollider* collider = colliders[i];
    // The id is the collider's place in the list, which turns the hit back into a collider below.
    targets.push_back({collider->EffectiveMesh(), collider->GetNode().WorldMatrix(), collider->GetNode().Layer(), i});
  }
  const auto hit = Raycast(ray, maxDistance, layerMask, targets);
  if (!hit) return std::nullopt;
  return PhysicsHit{*hit, colliders[hit->target]};
}

}  // namespace engine
