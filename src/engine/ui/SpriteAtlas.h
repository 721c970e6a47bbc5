#pragma once
// Small UI pictures packed into shared pages, so that images drawn from them share one texture and
// the canvas can draw them with one call. Each picture keeps a gutter of its own edge pixels around
// it, so that smooth sampling at its border reads what a texture of its own would have clamped to.
// The first page also holds a white patch, which untextured UI graphics sample. Belongs to one run.
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::ui {

class SpriteAtlas {
 public:
  static constexpr int PageSide = 1024;
  // Pictures larger than this on either side get a texture of their own.
  static constexpr int MaxPacked = 256;
  static constexpr int Gutter = 2;

  // The running engine's atlas.
  static SpriteAtlas& Current();

  // A sprite of the RGBA pixels (rows from the bottom up), with sliced borders in pixels.
  std::shared_ptr<Sprite> Add(glm::ivec2 size, std::span<const std::uint8_t> rgba, glm::vec4 border = glm::vec4(0));
  // The first page, and the texture coordinate where it is white.
  const std::shared_ptr<Texture>& WhitePage();
  glm::vec2 WhiteUv();

  std::size_t PageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    glm::ivec2 cursor{0};  // where the current shelf continues
    int shelfHeight = 0;
  };
  // A free place for a block of `size` (gutters included), on a new page when none has room.
  std::pair<Page*, glm::ivec2> Place(glm::ivec2 size);
  void EnsureWhite();

  std::vector<Page> pages_;
  glm::vec2 whiteUv_{0};
  bool hasWhite_ = false;
};

}  // namespace engine::ui
