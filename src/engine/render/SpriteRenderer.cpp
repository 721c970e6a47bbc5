/*
 * Draws one quad that the sprite owns and rewrites in place whenever size, pivot or colour
 * changes. The constructor gives it a sprite material and a first shape, so it can be collected
 * without any setter having run.
 */
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <utility>

namespace engine {

SpriteRenderer::SpriteRenderer() : quad_(std::make_shared<Mesh>()) {
  SetMaterial(std::make_shared<Material>(Material{.shader = std::string(shaders::Sprite)}));
  Rebuild();
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // A material with another shader is left untouched: the texture is then stored but not put into
  // the material.
  if (GetMaterial() && GetMaterial()->shader == shaders::Sprite) {
    // Sprites with their own texture do not share a material with other sprites.
    auto material = std::make_shared<Material>(*GetMaterial());
    material->mainTexture = texture_;
    SetMaterial(std::move(material));
  }
}

void SpriteRenderer::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}

void SpriteRenderer::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Rebuild();
}

void SpriteRenderer::SetColor(glm::vec4 color) {
  color_ = color;
  Rebuild();
}

void SpriteRenderer::Rebuild() {
  // Puts the pivot at the node's origin. Size (2, 4) with pivot (0.5, 0) gives corners from (-1,
  // 0) to (1, 4).
  const glm::vec2 low = -pivot_ * size_;
  const glm::vec2 high = low + size_;
  quad_->SetPositions({{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}});
  quad_->SetColors(std::vector<glm::vec4>(4, color_));
  quad_->SetUv0({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}});
  quad_->SetIndices({0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::Collect(const CameraView& /*view*/, std::vector<Batch>& out) { Add(quad_, out); }

}  // namespace engine
