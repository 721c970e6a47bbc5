#pragma once
// A part of a texture drawn by images: its place in the texture, its size in pixels, and for sliced
// drawing the borders (left, bottom, right, top, in pixels) that keep their size while the middle stretches.
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

#include <glm/vec4.hpp>

#include <memory>

namespace engine::ui {

struct Sprite {
  std::shared_ptr<Texture> texture;  // null: white
  Rect uv{{0, 0}, {1, 1}};           // in the texture, 0 to 1
  glm::vec2 size{0};                 // pixels
  glm::vec4 border{0};               // left, bottom, right, top, in pixels
  float pixelsPerUnit = 1;           // canvas units are pixels of the reference resolution

  // All of a texture.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, glm::vec4 border = glm::vec4(0));
  bool HasBorder() const { return border != glm::vec4(0); }
};

inline std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = texture ? glm::vec2(texture->Size()) : glm::vec2(0);
  sprite->texture = std::move(texture);
  sprite->border = border;
  return sprite;
}

}  // namespace engine::ui
