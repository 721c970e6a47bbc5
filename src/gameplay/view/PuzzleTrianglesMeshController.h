#pragma once
// The picture's mesh on the board's "PuzzleMesh" node: one mesh and one material for every triangle,
// whatever their number, drawn by one mesh renderer that it adds to the node, so the whole picture is
// one draw. Fill handlers write the texture-coordinate
// stream during the frame; it goes to the device once, late in the frame, when something changed.
#include "gameplay/view/PuzzleTrianglesMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <span>

namespace Quarnel::Pellion {

class PuzzleTrianglesMeshController final : public engine::Component {
 public:
  // Builds the mesh once; the texture is a realistic level's, which then shows instead of the triangles'
  // colours (null draws the colours on white). Throws InvalidOperationError
  // for a second call or for a picture of more than 21,845 triangles.
  void CreateMesh(std::span<const PuzzleMeshTriangle> triangles, std::shared_ptr<engine::Texture> texture);

  bool HasMesh() const { return mesh_.has_value(); }
  // Throws InvalidOperationError before CreateMesh.
  PuzzleTrianglesMesh& Mesh();
  // Shared with the renderer; null before CreateMesh.
  const std::shared_ptr<engine::Material>& Material() const { return material_; }

 protected:
  void LateUpdate() override;

 private:
  std::optional<PuzzleTrianglesMesh> mesh_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace Quarnel::Pellion
