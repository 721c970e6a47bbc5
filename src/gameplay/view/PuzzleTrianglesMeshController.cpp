/*
 * Sets up the drawing of the picture: CreateMesh builds mesh and material and hands both to the
 * node's renderer, Mesh gives the fill handlers access, and LateUpdate sends on what they wrote
 * during the frame.
 */
#include "gameplay/view/PuzzleTrianglesMeshController.h"

#include "gameplay/view/PuzzleTriangleHandler.h"

#include "engine/Errors.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <utility>

namespace Quarnel::Pellion {

void PuzzleTrianglesMeshController::CreateMesh(std::span<const PuzzleMeshTriangle> triangles,
                                               std::shared_ptr<engine::Texture> texture) {
  // Handlers keep pointers to the mesh held here, so it is not replaced. If the constructor below
  // throws for too many triangles, mesh_ stays empty and HasMesh stays false.
  if (mesh_) throw engine::InvalidOperationError("The picture's mesh is already built");
  mesh_.emplace(triangles);
  material_ = std::make_shared<engine::Material>();
  material_->shader = std::string(PuzzleTrianglesMesh::kShader);
  // A level's texture colours the picture by itself; without one the triangles' colours do.
  material_->parameters.Set(PuzzleTrianglesMesh::kRealisticProperty, texture ? 1.0F : 0.0F);
  // Moved only after the realistic parameter has tested it, since a moved-from pointer is null.
  material_->mainTexture = std::move(texture);
  material_->parameters.Set(PuzzleTrianglesMesh::kGradientWidthProperty, PuzzleTriangleHandler::kGradientWidth);
  material_->state.blend = engine::BlendMode::Alpha;
  auto* renderer = GetNode().GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = GetNode().AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(mesh_->Mesh());
  renderer->SetMaterial(material_);
}

PuzzleTrianglesMesh& PuzzleTrianglesMeshController::Mesh() {
  if (!mesh_) throw engine::InvalidOperationError("The picture's mesh is not built yet");
  return *mesh_;
}

void PuzzleTrianglesMeshController::LateUpdate() {
  if (mesh_) mesh_->Upload();
}

}  // namespace Quarnel::Pellion
