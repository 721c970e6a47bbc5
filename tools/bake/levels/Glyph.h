#pragma once
// One colour glyph of the emoji font as straight (not premultiplied) RGBA.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace bake {

struct Glyph {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

class GlyphFont {
 public:
  explicit GlyphFont(const std::filesystem::path& path);  // throws with the path on failure
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  bool Has(std::uint32_t codePoint) const;
  // Throws when the font has no glyph for the code point.
  Glyph Load(std::uint32_t codePoint) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The font the build uses: GLINTORA_EMOJI_FONT when set, else the Debian package's file.
std::filesystem::path DefaultFontPath();

}  // namespace bake
