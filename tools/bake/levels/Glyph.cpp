/*
 * Turns code points of a font file into RGBA pixels through FreeType. The constructor opens the
 * library and the face, which stay open until the destructor, and lookups and renders go through
 * that one face under a mutex, so a single font object can serve several threads. Rendering copies
 * the pixels out of FreeType's own buffer and undoes the alpha premultiplication on the way.
 */
#include "levels/Glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

namespace bake {

struct GlyphFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::mutex mutex;  // FreeType faces are not safe to share between threads
};

GlyphFont::GlyphFont(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
  // A constructor that throws gets no destructor call, so the library has to be released by hand
  // when the face fails to open.
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) {
    FT_Done_FreeType(impl_->library);
    throw std::runtime_error(path.string() + ": cannot open the emoji font");
  }
  // A bitmap font comes in fixed sizes and needs one selected before a glyph can load; the first
  // is taken.
  if (impl_->face->num_fixed_sizes > 0) FT_Select_Size(impl_->face, 0);
}

GlyphFont::~GlyphFont() {
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

bool GlyphFont::Has(std::uint32_t codePoint) const {
  const std::lock_guard lock(impl_->mutex);
  // Index 0 is FreeType's missing glyph. A hit here shows just that the character is mapped; Load
  // can still throw when rendering fails or the bitmap has no colour.
  return FT_Get_Char_Index(impl_->face, codePoint) != 0;
}

Glyph GlyphFont::Load(std::uint32_t codePoint) const {
  const std::lock_guard lock(impl_->mutex);
  const FT_UInt index = FT_Get_Char_Index(impl_->face, codePoint);
  if (index == 0) throw std::runtime_error("the emoji font has no glyph U+" + std::to_string(codePoint));
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_COLOR) != 0 ||
      FT_Render_Glyph(impl_->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    throw std::runtime_error("cannot render glyph U+" + std::to_string(codePoint));
  }
  // The bitmap belongs to the face's glyph slot, which the next load overwrites, so the pixels are
  // copied while the lock is held.
  const FT_Bitmap& bitmap = impl_->face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error("the emoji font has no colour bitmaps");
  Glyph glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.rgba.resize(static_cast<std::size_t>(glyph.width) * glyph.height * 4);
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are stepped by pitch, since FreeType may pad them beyond width * 4 bytes.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      const unsigned char* p = row + static_cast<std::ptrdiff_t>(x) * 4;  // premultiplied B, G, R, A
      std::uint8_t* out = &glyph.rgba[(static_cast<std::size_t>(y) * glyph.width + x) * 4];
      const int a = p[3];
      // Divides the alpha back out, rounded to nearest: c = 64 at a = 128 gives (16320 + 64) / 128
      // = 128. Alpha 0 has no colour to recover and would divide by zero.
      auto straight = [a](int c) { return a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
      out[0] = static_cast<std::uint8_t>(straight(p[2]));
      out[1] = static_cast<std::uint8_t>(straight(p[1]));
      out[2] = static_cast<std::uint8_t>(straight(p[0]));
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return glyph;
}

std::filesystem::path DefaultFontPath() {
  // A variable that is set but empty counts as unset.
  if (const char* path = std::getenv("GLINTORA_EMOJI_FONT"); path != nullptr && *path != 0) return path;
  return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

}  // namespace bake
