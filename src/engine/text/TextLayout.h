#pragma once
// Lays out UTF-8 text in a box: rich-text tags, line wrapping at spaces (a word longer than the line is
// broken), alignment, and shrinking to the best size that fits. Layout works in the box's units;
// glyphs are placed on whole pixels of the current screen scale and rendered at that exact size, so
// text stays sharp at any window scale.
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The largest glyph drawn, in pixels; a larger size (a <size> tag, a huge box scale) draws at this one.
// A glyph that size already fills a quarter of the atlas; one of tens of thousands of pixels would cost
// seconds and gigabytes to render.
inline constexpr int kMaxGlyphPixels = 1024;

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  std::string font = "Regular";
  float size = 40;  // in the box's units
  glm::vec4 color{1};
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  // Best fit: the largest size from minSize to maxSize at which the text fits the box.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
  bool richText = true;
  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  FontFace* face = nullptr;
  std::uint32_t glyph = 0;
  int pixelSize = 0;
  glm::vec2 pen{0};  // on the baseline, in pixels from the box's bottom left
  glm::vec4 color{1};
};

struct LinkRegion {
  std::string id;
  glm::vec2 position{0};  // bottom left, in the box's units
  glm::vec2 size{0};
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<LinkRegion> links;
  std::vector<std::string> lines;  // the text of each line, without tags
  float fontSize = 0;              // the size used (after best fit)
  glm::vec2 extent{0};             // width of the widest line and height of all lines, in units
  bool fits = true;                // within the box, without breaking a word
  float pixelsPerUnit = 1;

  // The link under a point of the box (in its units), if any.
  std::optional<std::string> LinkAt(glm::vec2 point) const;
};

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, glm::vec2 box,
                      float pixelsPerUnit);
// Quads in the box's units with the atlas's coverage in uv0, for the text shader.
void BuildTextMesh(const TextLayout& layout, GlyphAtlas& atlas, Mesh& mesh);

}  // namespace engine
