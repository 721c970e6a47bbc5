#pragma once
// The whole picture of a level as one mesh: every triangle has its own three corners (3j, 3j + 1, 3j + 2
// for its corners A, B and C, in preset order), in separate streams of positions, colours and texture
// coordinates (u, v, fill, 0), with 16-bit indices 0 .. 3n - 1. The fill value tells the shader how
// much of the triangle shows: -1 at every corner is empty, 1 or more at every corner is full.
//
// Fills change only the texture-coordinate stream, written in place and handed to the device at most
// once a frame, when something changed.
#include "gameplay/view/PuzzleTriangleViewVertex.h"

#include "engine/render/Mesh.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace Quarnel::Pellion {

class PuzzlePreset;

struct PuzzleMeshTriangle {
  std::array<PuzzleTriangleViewVertex, 3> corners;  // A, B, C
  glm::vec4 color{1.0F};
};

class PuzzleTrianglesMesh {
 public:
  // 3 x 21,845 = 65,535 corners is the most that 16-bit indices address.
  static constexpr std::size_t kMaxTriangles = 21845;
  static constexpr std::string_view kShader = "Quarnel/Pellion/Puzzle/FillTriangle";
  static constexpr std::string_view kGradientWidthProperty = "_GradientWidth";
  // 1 when the texture alone colours the picture (a realistic level), 0 when the triangles' colours do.
  static constexpr std::string_view kRealisticProperty = "_Realistic";
  static constexpr float kEmptyFill = -1.0F;

  // Throws InvalidOperationError for a picture of more than kMaxTriangles triangles.
  explicit PuzzleTrianglesMesh(std::span<const PuzzleMeshTriangle> triangles);

  // The preset's triangles with their vertices' positions, their corners' UVs and their colours.
  static std::vector<PuzzleMeshTriangle> TrianglesOf(const PuzzlePreset& preset);

  std::size_t TriangleCount() const { return mesh_->VertexCount() / 3; }
  const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh_; }

  glm::vec4 TexCoord(std::size_t triangle, std::size_t corner) const { return mesh_->Uv0()[(3 * triangle) + corner]; }
  // Writes one corner's (u, v, fill, 0) and marks the stream changed. Throws std::out_of_range for a
  // corner outside the mesh.
  void SetTexCoord(std::size_t triangle, std::size_t corner, glm::vec4 value);

  // The three corners of one triangle at once.
  void SetTexCoords(std::size_t triangle, const std::array<glm::vec4, 3>& corners);

  bool IsDirty() const { return dirty_; }
  // Late in the frame: hands the changed stream to the device once.
  void Upload();

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  bool dirty_ = false;
};

}  // namespace Quarnel::Pellion
