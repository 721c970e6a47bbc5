/*
 * Builds a picture's vertex streams once from a list of triangles and afterwards changes only the
 * texture coordinates. TrianglesOf gathers the list from a preset, the constructor lays it out
 * three corners to a triangle, and the setters write fills in place and raise a flag that Upload
 * clears.
 */
#include "gameplay/view/PuzzleTrianglesMesh.h"

#include "data/puzzle/PuzzlePreset.h"
#include "engine/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Quarnel::Pellion {

PuzzleTrianglesMesh::PuzzleTrianglesMesh(std::span<const PuzzleMeshTriangle> triangles)
    : mesh_(std::make_shared<engine::Mesh>()) {
  // Checked before any index is narrowed to 16 bits. The largest picture ends at index 65,534;
  // more triangles would make the cast below wrap round to corners of the first ones.
  if (triangles.size() > kMaxTriangles) {
    throw engine::InvalidOperationError(
        fmt::format("A picture holds at most {} triangles; this one has {}", kMaxTriangles, triangles.size()));
  }
  const std::size_t corners = 3 * triangles.size();
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> uv0;
  std::vector<glm::vec4> colors;
  std::vector<std::uint16_t> indices;
  positions.reserve(corners);
  uv0.reserve(corners);
  colors.reserve(corners);
  indices.reserve(corners);
  for (const auto& triangle : triangles) {
    for (const auto& corner : triangle.corners) {
      // Taken before the position is added, so it equals the new corner's own slot: corner B of
      // triangle 2 gets 3 * 2 + 1 = 7.
      indices.push_back(static_cast<std::uint16_t>(positions.size()));
      positions.emplace_back(corner.position, 0.0F);
      uv0.emplace_back(corner.uvCoord, kEmptyFill, 0.0F);
      colors.push_back(triangle.color);
    }
  }
  mesh_->SetPositions(std::move(positions));
  mesh_->SetUv0(std::move(uv0));
  mesh_->SetColors(std::move(colors));
  mesh_->SetIndices(std::move(indices));
  // Fixed bounds, not measured from the corners.
  mesh_->SetBounds({{-1.0F, -1.0F, 0.0F}, {1.0F, 1.0F, 0.0F}});
}

std::vector<PuzzleMeshTriangle> PuzzleTrianglesMesh::TrianglesOf(const PuzzlePreset& preset) {
  const auto& vertices = preset.GetVertices();
  const auto position = [&](int index) {
    // A bad vertex number throws here instead of reading past the vertex list.
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      throw engine::InvalidOperationError(fmt::format("A triangle names vertex {}, which the picture lacks", index));
    }
    return vertices[static_cast<std::size_t>(index)].position;
  };
  std::vector<PuzzleMeshTriangle> triangles;
  triangles.reserve(preset.GetTriangles().size());
  for (const auto& t : preset.GetTriangles()) {
    triangles.push_back({{{{position(t.A.index), t.uvA, t.A.index},
                           {position(t.B.index), t.uvB, t.B.index},
                           {position(t.C.index), t.uvC, t.C.index}}},
                         t.color});
  }
  return triangles;
}

void PuzzleTrianglesMesh::SetTexCoord(std::size_t triangle, std::size_t corner, glm::vec4 value) {
  if (corner > 2 || triangle >= TriangleCount()) throw std::out_of_range("No such corner in the picture's mesh");
  mesh_->EditUv0()[(3 * triangle) + corner] = value;
  dirty_ = true;
}

void PuzzleTrianglesMesh::SetTexCoords(std::size_t triangle, const std::array<glm::vec4, 3>& corners) {
  // The id of a handler that was never given one, -1, arrives here as a huge size_t and is refused
  // as well.
  if (triangle >= TriangleCount()) throw std::out_of_range("No such triangle in the picture's mesh");
  std::ranges::copy(corners, mesh_->EditUv0().begin() + static_cast<std::ptrdiff_t>(3 * triangle));
  dirty_ = true;
}

void PuzzleTrianglesMesh::Upload() {
  if (!dirty_) return;
  mesh_->MarkChanged();
  dirty_ = false;
}

}  // namespace Quarnel::Pellion
