/*
 * Loads font files through FreeType, shapes text with HarfBuzz and renders single glyphs to
 * coverage bitmaps. A face has one current size shared by both libraries, so shaping, metrics and
 * rendering each set it first. The library owns the faces and the glyph atlas, reads the three
 * named faces at construction and adds others by file name on demand.
 */
#include "engine/text/Font.h"

#include "engine/log/Log.h"
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {

FontFace::FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, std::uint32_t id) : id_(id) {
  if (!std::filesystem::exists(file)) throw FontError("Font file is missing: " + file.string());
  if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw FontError("Font file cannot be read: " + file.string());
  // The size comes first because the HarfBuzz font takes its scale from the face when it is
  // created.
  SetSize(32);
  font_ = hb_ft_font_create_referenced(face_);
}

FontFace::~FontFace() {
  if (font_ != nullptr) hb_font_destroy(font_);
  FT_Done_Face(face_);
}

void FontFace::SetSize(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  if (pixelSize == size_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  size_ = pixelSize;
  // HarfBuzz keeps its own copy of the scale; without this call, text would be shaped with the
  // advances of the previous size.
  if (font_ != nullptr) hb_ft_font_changed(font_);
}

std::vector<ShapedGlyph> FontFace::Shape(std::string_view text, int pixelSize) {
  SetSize(pixelSize);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font_, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index, not a character. Positions are in 1/64
    // pixel: an advance of 832 is 13 pixels.
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / 64.0F,
                 static_cast<float>(positions[i].x_offset) / 64.0F, static_cast<float>(positions[i].y_offset) / 64.0F};
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

LineMetrics FontFace::Metrics(int pixelSize) {
  SetSize(pixelSize);
  const auto& metrics = face_->size->metrics;
  // FreeType's descender is normally negative, below the baseline, so it is negated to give a
  // positive descent.
  return {static_cast<float>(metrics.ascender) / 64.0F, static_cast<float>(-metrics.descender) / 64.0F,
          static_cast<float>(metrics.height) / 64.0F};
}

FontFace::Bitmap FontFace::Render(std::uint32_t glyph, int pixelSize) {
  SetSize(pixelSize);
  Bitmap bitmap;
  // A glyph that cannot be loaded or rendered gives an empty bitmap, which the atlas stores as a
  // glyph of size zero.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return bitmap;
  if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& source = face_->glyph->bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.left = face_->glyph->bitmap_left;
  bitmap.top = face_->glyph->bitmap_top;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is the distance in bytes between rows and may exceed the width, so rows are copied
    // one by one to leave out the padding.
    const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    std::copy(row, row + bitmap.width,
              bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(bitmap.width));
  }
  return bitmap;
}

FontLibrary::FontLibrary(const std::filesystem::path& folder) : folder_(folder) {
  if (FT_Init_FreeType(&library_) != 0) throw FontError("FreeType cannot start");
  try {
    for (const auto& [role, file] : Files) {
      faces_.emplace(std::string(role), std::make_unique<FontFace>(library_, folder / file, nextId_++));
    }
  } catch (...) {
    // The destructor does not run when a constructor throws, so the faces already read are
    // released here, before the FreeType library they belong to.
    faces_.clear();
    FT_Done_FreeType(library_);
    throw;
  }
  atlas_ = std::make_unique<GlyphAtlas>();
}

FontLibrary::~FontLibrary() {
  atlas_.reset();
  faces_.clear();
  FT_Done_FreeType(library_);
}

bool FontLibrary::IsFileName(std::string_view name) {
  return (name.ends_with(".ttf") || name.ends_with(".otf")) && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos;
}

FontFace& FontLibrary::Face(std::string_view role) {
  if (const auto found = faces_.find(role); found != faces_.end()) return *found->second;
  FontFace& regular = *faces_.find("Regular")->second;
  if (!IsFileName(role) || unreadable_.contains(role)) return regular;
  try {
    // The id is used up only after the face has loaded. Ids must stay unique, since the atlas
    // tells faces apart by them.
    auto face = std::make_unique<FontFace>(library_, folder_ / role, nextId_);
    ++nextId_;
    return *faces_.emplace(std::string(role), std::move(face)).first->second;
  } catch (const FontError& error) {
    unreadable_.emplace(role);
    log::Error("{}; its texts are drawn in the regular face", error.what());
    return regular;
  }
}

}  // namespace engine
