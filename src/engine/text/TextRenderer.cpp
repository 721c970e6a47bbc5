#include "engine/text/TextRenderer.h"

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void TextRenderer::Collect(const CameraView& view, std::vector<Batch>& out) {
  FontLibrary& fonts = Fonts();
  const glm::mat4& world = GetNode().WorldMatrix();
  // Pixels per unit of the box where the camera shows it: half the viewport's height per unit of the
  // projection's y scale, divided by the depth for a perspective view, times the node's scale.
  const glm::vec4 clip = view.ProjectionMatrix() * view.View() * world[3];
  const float depth = std::abs(clip.w) > 1e-6F ? std::abs(clip.w) : 1;
  const float scale = glm::length(glm::vec3(world[1]));
  const float ppu =
      static_cast<float>(view.Viewport().size.y) * 0.5F * std::abs(view.ProjectionMatrix()[1][1]) * scale / depth;
  mesh_.Update(fonts, text_, style_, box_, ppu);
  if (!GetMaterial()) SetMaterial(std::make_shared<Material>(TextMesh::MaterialFor(fonts)));
  Material material = *GetMaterial();
  if (!material.mainTexture) material.mainTexture = fonts.Atlas().AtlasTexture();
  const glm::mat4 transform = glm::translate(world, glm::vec3(-pivot_ * box_, 0));
  Batch batch = Batch::Of(mesh_.GetMesh(), std::move(material), transform);
  batch.block = Block();
  batch.sortOrder = SortOrder();
  if (!batch.mesh->Indices().empty()) out.push_back(std::move(batch));
}

}  // namespace engine
