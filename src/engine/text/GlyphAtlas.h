#pragma once
// Glyphs rendered at the exact pixel size they are drawn at, packed in rows into one coverage texture.
// When the texture is full it starts again empty (a new version), and text asks for its glyphs again.
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace engine {

class FontFace;

struct AtlasGlyph {
  glm::ivec2 size{0};    // pixels
  glm::ivec2 offset{0};  // left edge from the pen, top edge from the baseline
  glm::vec4 uv{0};       // u0, v0 (bottom left), u1, v1 (top right)
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int side = 2048);

  const AtlasGlyph& Get(FontFace& face, std::uint32_t glyph, int pixelSize);
  const std::shared_ptr<Texture>& AtlasTexture() const { return texture_; }
  // Times the atlas filled up and started again.
  int Restarts() const { return restarts_; }

 private:
  void Restart();

  int side_;
  std::shared_ptr<Texture> texture_;
  std::map<std::tuple<std::uint32_t, std::uint32_t, int>, AtlasGlyph> glyphs_;
  glm::ivec2 cursor_{1, 1};  // top left of the next slot, rows counted from the top
  int rowHeight_ = 0;
  int restarts_ = 0;
};

}  // namespace engine
