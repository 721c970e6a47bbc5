/*
 * Finds the nearest triangle a ray hits, first within one mesh and then over a list of targets
 * filtered by layer. Raycast passes the best distance so far as the reach for the next mesh, so
 * farther hits are rejected early. Equal distances keep the hit found first.
 */
#include "engine/render/Raycast.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

std::optional<RaycastHit> RaycastMesh(const Ray& ray, const Mesh& mesh, const glm::mat4& transform, float maxDistance) {
  std::optional<RaycastHit> best;
  const auto& positions = mesh.Positions();
  const auto& indices = mesh.Indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // Corners are taken to world space, so the ray needs no inverse transform. Distances count in
    // lengths of ray.direction, which are world units when it has length one.
    const glm::vec3 a = glm::vec3(transform * glm::vec4(positions[indices[i]], 1));
    const glm::vec3 b = glm::vec3(transform * glm::vec4(positions[indices[i + 1]], 1));
    const glm::vec3 c = glm::vec3(transform * glm::vec4(positions[indices[i + 2]], 1));
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // Near zero the ray runs parallel to the triangle or the triangle has no area. The absolute
    // value lets both faces count.
    if (std::abs(det) < 1e-12F) continue;
    const float inverse = 1.0F / det;
    const glm::vec3 t = ray.origin - a;
    const float u = glm::dot(t, p) * inverse;
    if (u < 0 || u > 1) continue;
    const glm::vec3 q = glm::cross(t, ab);
    const float v = glm::dot(ray.direction, q) * inverse;
    // u and v are the weights of b and c, and a has the rest. With u 0.7 and v 0.5 the sum is 1.2,
    // so the point lies beyond the edge bc.
    if (v < 0 || u + v > 1) continue;
    const float distance = glm::dot(ac, q) * inverse;
    if (distance < 0 || distance > maxDistance || (best && distance >= best->distance)) continue;
    glm::vec3 normal = glm::normalize(glm::cross(ab, ac));
    if (glm::dot(normal, ray.direction) > 0) normal = -normal;
    best = RaycastHit{distance, ray.At(distance), normal, static_cast<int>(i / 3), 0};
  }
  return best;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  std::span<const RaycastTarget> targets) {
  std::optional<RaycastHit> best;
  for (const auto& target : targets) {
    // A negative layer has no bit and so matches no mask.
    if (target.mesh == nullptr || (LayerBit(target.layer) & layerMask) == 0) continue;
    auto hit = RaycastMesh(ray, *target.mesh, target.transform, best ? best->distance : maxDistance);
    if (hit && (!best || hit->distance < best->distance)) {
      hit->target = target.id;
      best = hit;
    }
  }
  return best;
}

int LayerNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, int>, 5> layers{
      {{"Default", 0}, {"UI", 5}, {"Scene", 8}, {"Board", 9}, {"UIModel", 10}}};
  for (const auto& [layerName, index] : layers) {
    if (layerName == name) return index;
  }
  // LayerBit turns this -1 into an empty mask, so an unknown name selects nothing.
  return -1;
}

}  // namespace engine
