/*
 * Caches rendered glyphs by face id, glyph index and pixel size, and packs them into rows of one
 * square texture. A miss renders the glyph, finds a slot at the cursor and copies the coverage
 * there; when no row is left, the whole atlas is emptied first.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(int side)
    : side_(side), texture_(std::make_shared<Texture>(glm::ivec2(side, side), TextureFormat::Alpha8)) {}

void GlyphAtlas::Restart() {
  glyphs_.clear();
  std::ranges::fill(texture_->EditPixels(), std::uint8_t{0});
  texture_->MarkChanged();
  cursor_ = {1, 1};
  rowHeight_ = 0;
  // Uv rectangles handed out earlier no longer match the pixels; the count lets their holders
  // notice.
  ++restarts_;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, std::uint32_t glyph, int pixelSize) {
  const auto key = std::make_tuple(face.Id(), glyph, pixelSize);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const auto bitmap = face.Render(glyph, pixelSize);
  // Leaves a one-pixel margin on both sides; a larger bitmap loses its right and bottom parts.
  const int width = std::min(bitmap.width, side_ - 2);
  const int height = std::min(bitmap.height, side_ - 2);
  if (cursor_.x + width + 1 > side_) {
    cursor_ = {1, cursor_.y + rowHeight_ + 1};
    rowHeight_ = 0;
  }
  if (cursor_.y + height + 1 > side_) Restart();
  AtlasGlyph placed;
  placed.size = {width, height};
  placed.offset = {bitmap.left, bitmap.top};
  auto& pixels = texture_->EditPixels();
  // The texture's rows run from the bottom; the bitmap's from the top.
  for (int y = 0; y < height; ++y) {
    const int row = side_ - 1 - (cursor_.y + y);
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(side_) +
             static_cast<std::size_t>(cursor_.x + x)] =
          bitmap.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                          static_cast<std::size_t>(x)];
    }
  }
  const auto s = static_cast<float>(side_);
  // With a side of 2048, the cursor at (1, 1) and a height of 20, the glyph fills rows 2027 to
  // 2046, so v runs from 2027/2048 to 2047/2048.
  placed.uv = {static_cast<float>(cursor_.x) / s, static_cast<float>(side_ - cursor_.y - height) / s,
               static_cast<float>(cursor_.x + width) / s, static_cast<float>(side_ - cursor_.y) / s};
  cursor_.x += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  if (width > 0 && height > 0) texture_->MarkChanged();
  return glyphs_.emplace(key, placed).first->second;
}

}  // namespace engine
