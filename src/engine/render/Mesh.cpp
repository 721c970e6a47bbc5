/*
 * Stores the vertex streams and indices of a mesh and bumps its version on each change. Positions
 * come first: SetIndices checks against them, and SetPositions drops indices that no longer fit.
 * Bounds follow the positions until SetBounds fixes them, after which neither new positions nor
 * Clear touches them.
 */
#include "engine/render/Mesh.h"

#include "engine/Errors.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {
// The counter is atomic, so meshes made on different threads still get different ids.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
  // Checked before anything is stored, so a throw leaves the mesh as it was. Exactly 65536 corners
  // pass, the last one having index 65535.
  if (positions.size() > MaxVertices) throw InvalidOperationError("Mesh has more corners than 16-bit indices address");
  positions_ = std::move(positions);
  // Indices that would point past the new corners are dropped, never read.
  if (std::ranges::any_of(indices_, [this](std::uint16_t index) { return index >= positions_.size(); })) {
    indices_.clear();
  }
  if (!boundsSet_) {
    bounds_ = {};
    if (!positions_.empty()) {
      // Starting from the first corner rather than from zero keeps the origin out of the box when
      // the mesh lies away from it.
      bounds_ = {positions_.front(), positions_.front()};
      for (const auto& p : positions_) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
      }
    }
  }
  Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  Changed();
}
void Mesh::SetColors(std::vector<glm::vec4> colors) {
  colors_ = std::move(colors);
  Changed();
}
void Mesh::SetUv0(std::vector<glm::vec4> uv0) {
  uv0_ = std::move(uv0);
  Changed();
}
void Mesh::SetUv1(std::vector<glm::vec2> uv1) {
  uv1_ = std::move(uv1);
  Changed();
}

void Mesh::SetIndices(std::vector<std::uint16_t> indices) {
  // All indices are checked before the move, so a throw keeps the old ones.
  for (const auto index : indices) {
    if (index >= positions_.size()) throw InvalidOperationError("Mesh index points past its corners");
  }
  indices_ = std::move(indices);
  Changed();
}

void Mesh::Clear() {
  positions_.clear();
  normals_.clear();
  colors_.clear();
  uv0_.clear();
  uv1_.clear();
  indices_.clear();
  if (!boundsSet_) bounds_ = {};
  Changed();
}

void Mesh::SetBounds(const Bounds& bounds) {
  bounds_ = bounds;
  boundsSet_ = true;
  Changed();
}

void Mesh::MakeFlatShaded() {
  // Rounds down to whole triangles: 7 indices give 6 corners.
  const std::size_t count = indices_.size() / 3 * 3;
  if (count > MaxVertices) throw InvalidOperationError("Mesh has more corners than 16-bit indices address");
  std::vector<glm::vec3> positions(count);
  std::vector<glm::vec3> normals(count);
  // A stream that is not used stays empty; one that is used must be as long as the positions,
  // since it is read with the same indices.
  std::vector<glm::vec4> colors(colors_.empty() ? 0 : count);
  std::vector<glm::vec4> uv0(uv0_.empty() ? 0 : count);
  std::vector<glm::vec2> uv1(uv1_.empty() ? 0 : count);
  std::vector<std::uint16_t> indices(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto from = indices_[i];
    positions[i] = positions_[from];
    if (!colors.empty()) colors[i] = colors_[from];
    if (!uv0.empty()) uv0[i] = uv0_[from];
    if (!uv1.empty()) uv1[i] = uv1_[from];
    indices[i] = static_cast<std::uint16_t>(i);
  }
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    const glm::vec3 cross = glm::cross(positions[i + 1] - positions[i], positions[i + 2] - positions[i]);
    const float length = glm::length(cross);
    // A triangle without area has a zero cross product, so it gets +z instead of a division by
    // zero.
    const glm::vec3 normal = length > 0 ? cross / length : glm::vec3(0, 0, 1);
    normals[i] = normals[i + 1] = normals[i + 2] = normal;
  }
  positions_ = std::move(positions);
  normals_ = std::move(normals);
  colors_ = std::move(colors);
  uv0_ = std::move(uv0);
  uv1_ = std::move(uv1);
  indices_ = std::move(indices);
  Changed();
}

void Mesh::Changed() { ++version_; }

}  // namespace engine
