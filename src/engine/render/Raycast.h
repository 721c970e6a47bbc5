#pragma once
// Ray casts against triangle meshes, the nearest hit within a distance. Both faces of a triangle count.
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct RaycastHit {
  float distance = 0;
  glm::vec3 point{0};
  glm::vec3 normal{0};  // of the face, world space, towards the ray's origin
  int triangle = -1;
  std::uint64_t target = 0;  // RaycastTarget::id of what was hit
};

struct RaycastTarget {
  const Mesh* mesh = nullptr;
  glm::mat4 transform{1};  // mesh to world
  int layer = 0;           // 0 to 31
  std::uint64_t id = 0;
};

std::optional<RaycastHit> RaycastMesh(const Ray& ray, const Mesh& mesh, const glm::mat4& transform, float maxDistance);
// The nearest hit among the targets whose layer is in the mask.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  std::span<const RaycastTarget> targets);

// Named layers; -1 for a name that is not one.
int LayerNamed(std::string_view name);
inline constexpr std::uint32_t LayerBit(int layer) { return layer < 0 ? 0U : 1U << static_cast<unsigned>(layer); }

}  // namespace engine
