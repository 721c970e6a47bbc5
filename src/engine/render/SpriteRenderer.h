#pragma once
// A textured quad in the world, tinted by a colour, sized in world units around a pivot.
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);
  // From 0 to 1 across the quad; (0.5, 0.5) is its centre.
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color);

  void Collect(const CameraView& view, std::vector<Batch>& out) override;

 private:
  void Rebuild();

  std::shared_ptr<Texture> texture_;
  glm::vec2 size_{1};
  glm::vec2 pivot_{0.5F};
  glm::vec4 color_{1};
  std::shared_ptr<Mesh> quad_;
};

}  // namespace engine
