/*
 * Turns a string into placed glyphs, link rectangles and line texts, and a finished layout into
 * mesh quads. LayoutText parses the spans and calls LayoutAt once, or repeatedly while searching
 * for the best size. LayoutAt shapes the paragraphs, has BreakLines split them and places the
 * lines from the top down. It measures in pixels, with y pointing up from the bottom of the box;
 * glyph pens stay in pixels, while links and the extent are divided by the pixels per unit.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Item {
  ShapedGlyph shaped;
  int pixelSize = 0;
  std::size_t span = 0;
  std::size_t byte = 0;  // in the paragraph's plain text
  bool space = false;
};

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // items
  float width = 0;      // pixels, without trailing spaces
  LineMetrics metrics;
};

struct Attempt {
  TextLayout layout;
  bool forcedBreak = false;
};

// Greedy breaks at spaces, as [begin, end) item ranges; a word longer than the line is broken, and
// `forced` says so.
std::vector<std::pair<std::size_t, std::size_t>> BreakLines(const std::vector<Item>& items, bool wrap, float width,
                                                            bool& forced) {
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::size_t begin = 0;
  std::size_t i = 0;
  float used = 0;
  std::size_t lastBreak = 0;  // first item after a space on this line; 0 when none yet
  while (i < items.size()) {
    const float advance = items[i].shaped.advance;
    // A space never causes a break, even past the width, so trailing spaces hang over the edge and
    // the next line starts with a word.
    if (items[i].space) {
      used += advance;
      lastBreak = i + 1;
      ++i;
      continue;
    }
    // The test i > begin gives each line at least one item, so the loop advances even when a glyph
    // is wider than the box. With advances 40, 10 (a space), 40, 40 and a width of 100, the fourth
    // item would reach 130: the line becomes [0, 2) and item 2 is measured again on the next.
    if (wrap && i > begin && used + advance > width + 0.5F) {
      std::size_t end = i;
      if (lastBreak > begin) {
        end = lastBreak;
      } else {
        forced = true;
      }
      lines.emplace_back(begin, end);
      begin = i = end;
      used = 0;
      lastBreak = 0;
      continue;
    }
    used += advance;
    ++i;
  }
  // An empty paragraph also gets a line, [0, 0), so blank lines take up height.
  lines.emplace_back(begin, items.size());
  return lines;
}

Attempt LayoutAt(FontLibrary& fonts, const std::vector<TextSpan>& spans, const TextStyle& style, float size,
                 glm::vec2 box, float ppu) {
  FontFace& face = fonts.Face(style.font);
  const auto pixels = [&](float units) {
    return static_cast<int>(std::lround(std::clamp(units * ppu, 1.0F, static_cast<float>(kMaxGlyphPixels))));
  };
  // Sizes set by tags follow the size being tried: with a style size of 40 tried at 20, a span of
  // 30 becomes 15.
  const float scale = size / style.size;
  const int basePixels = pixels(size);
  const float boxWidth = box.x * ppu;

  // Paragraphs of items, shaped span by span.
  std::vector<std::vector<Item>> paragraphs(1);
  std::vector<std::string> paragraphText(1);
  for (std::size_t s = 0; s < spans.size(); ++s) {
    const int spanPixels = spans[s].size ? pixels(*spans[s].size * scale) : basePixels;
    std::string_view rest = spans[s].text;
    while (true) {
      const auto newline = rest.find('\n');
      const auto piece = rest.substr(0, newline);
      const std::size_t base = paragraphText.back().size();
      paragraphText.back() += piece;
      for (const auto& glyph : face.Shape(piece, spanPixels)) {
        // Clusters count from the start of the piece. After "ab" from one span, the "c" of the
        // next span's "cd" has cluster 0 and byte 2.
        const std::size_t byte = base + glyph.cluster;
        paragraphs.back().push_back({glyph, spanPixels, s, byte, paragraphText.back()[byte] == ' '});
      }
      if (newline == std::string_view::npos) break;
      rest = rest.substr(newline + 1);
      paragraphs.emplace_back();
      paragraphText.emplace_back();
    }
  }

  Attempt attempt;
  TextLayout& layout = attempt.layout;
  layout.fontSize = size;
  layout.pixelsPerUnit = ppu;
  struct PlacedLine {
    std::size_t paragraph;
    Line line;
  };
  std::vector<PlacedLine> lines;
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    const auto& items = paragraphs[p];
    const auto finish = [&](std::size_t begin, std::size_t end) {
      // The base metrics serve a line without items. Otherwise the first item replaces them, so a
      // line of only small text is not as tall as the base size.
      Line line{begin, end, 0, face.Metrics(basePixels)};
      float width = 0;
      bool first = true;
      for (std::size_t i = begin; i < end; ++i) {
        width += items[i].shaped.advance;
        if (!items[i].space) line.width = width;
        const auto metrics = face.Metrics(items[i].pixelSize);
        if (first || metrics.height > line.metrics.height) line.metrics = metrics;
        first = false;
      }
      lines.push_back({p, line});
    };
    bool forced = false;
    auto breaks = BreakLines(items, style.wrap, boxWidth, forced);
    // A centred paragraph that wraps is balanced: the narrowest width that keeps its number of lines,
    // so that a title never ends on one lonely word.
    if (style.wrap && style.horizontal == HorizontalAlign::Center && breaks.size() > 1 && !forced) {
      // `high` is always a width known to keep the line count without breaking a word, so the
      // final call can use it directly. Four words of 30 pixels with spaces of 5 in a box of 110
      // break as three and one; the search narrows towards 64.5 and gives two and two.
      float low = 0;
      float high = boxWidth;
      for (int step = 0; step < 16 && high - low > 0.5F; ++step) {
        const float middle = (low + high) / 2;
        bool tooNarrow = false;
        if (BreakLines(items, true, middle, tooNarrow).size() == breaks.size() && !tooNarrow) {
          high = middle;
        } else {
          low = middle;
        }
      }
      breaks = BreakLines(items, true, high, forced);
    }
    attempt.forcedBreak = attempt.forcedBreak || forced;
    for (const auto& [begin, end] : breaks) finish(begin, end);
  }

  // Lines from the top of the box down, then moved by the vertical alignment.
  float total = 0;
  float widest = 0;
  for (const auto& [p, line] : lines) {
    total += line.metrics.height * style.lineSpacing;
    widest = std::max(widest, line.width);
  }
  const float boxHeight = box.y * ppu;
  float top = boxHeight;
  // A box of 100 with 60 of text starts at 80, leaving 20 above and below. At the bottom the text
  // starts at its own height, so the last line ends at 0.
  if (style.vertical == VerticalAlign::Middle) top = std::round((boxHeight + total) / 2);
  if (style.vertical == VerticalAlign::Bottom) top = std::round(total);
  float y = top;
  for (const auto& [p, line] : lines) {
    const auto& items = paragraphs[p];
    const float baseline = std::round(y - line.metrics.ascent);
    y -= line.metrics.height * style.lineSpacing;
    float x = 0;
    if (style.horizontal == HorizontalAlign::Center) x = std::round((boxWidth - line.width) / 2);
    if (style.horizontal == HorizontalAlign::Right) x = std::round(boxWidth - line.width);
    std::string lineText;
    if (line.end > line.begin) {
      const std::size_t from = items[line.begin].byte;
      const std::size_t to = line.end < items.size() ? items[line.end].byte : paragraphText[p].size();
      // Right-to-left runs list their clusters in descending order, so `to` can lie below `from`;
      // the unsigned difference would wrap, and the length is 0 instead.
      lineText = paragraphText[p].substr(from, to > from ? to - from : 0);
      while (!lineText.empty() && lineText.back() == ' ') lineText.pop_back();
    }
    layout.lines.push_back(std::move(lineText));
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      const TextSpan& span = spans[item.span];
      // Only the pen is rounded. x keeps its fraction, so rounding errors do not add up along the
      // line.
      const glm::vec2 pen{std::round(x + item.shaped.offsetX), baseline + std::round(item.shaped.offsetY)};
      if (!item.space)
        layout.glyphs.push_back({&face, item.shaped.glyph, item.pixelSize, pen, span.color.value_or(style.color)});
      if (!span.link.empty()) {
        const auto metrics = face.Metrics(item.pixelSize);
        const glm::vec2 position = glm::vec2(x, baseline - metrics.descent) / ppu;
        const glm::vec2 size = glm::vec2(item.shaped.advance, metrics.ascent + metrics.descent) / ppu;
        auto& links = layout.links;
        // Glyphs that touch on the same level extend one rectangle, spaces included. A link that
        // wraps, or changes size and so descent, gets a further rectangle with the same id.
        if (!links.empty() && links.back().id == span.link && std::abs(links.back().position.y - position.y) < 1e-3F &&
            std::abs(links.back().position.x + links.back().size.x - position.x) < 1e-3F) {
          links.back().size.x += size.x;
        } else {
          links.push_back({span.link, position, size});
        }
      }
      x += item.shaped.advance;
    }
  }
  layout.extent = glm::vec2(widest, total) / ppu;
  // A broken word counts as not fitting, which makes the best-fit search try smaller sizes.
  // Without wrapping, the widest line must fit as well.
  layout.fits = !attempt.forcedBreak && total <= boxHeight + 0.5F && (style.wrap || widest <= boxWidth + 0.5F);
  return attempt;
}

}  // namespace

std::optional<std::string> TextLayout::LinkAt(glm::vec2 point) const {
  for (const auto& link : links) {
    if (point.x >= link.position.x && point.y >= link.position.y && point.x <= link.position.x + link.size.x &&
        point.y <= link.position.y + link.size.y) {
      return link.id;
    }
  }
  return std::nullopt;
}

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, glm::vec2 box,
                      float pixelsPerUnit) {
  const auto spans = style.richText ? ParseRichText(text) : std::vector<TextSpan>{{std::string(text), {}, {}, {}}};
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  if (!style.bestFit) return LayoutAt(fonts, spans, style, style.size, box, ppu).layout;
  // The largest whole size that fits, found by halving; the smallest when none does.
  int low = static_cast<int>(std::ceil(std::min(style.minSize, style.maxSize)));
  int high = static_cast<int>(std::floor(std::max(style.minSize, style.maxSize)));
  std::optional<TextLayout> best;
  while (low <= high) {
    // From 10 to 40, with 27 the largest that fits, it tries 25, 33, 29, 27 and 28 and keeps 27.
    // This relies on smaller sizes fitting whenever a larger one does.
    const int middle = (low + high) / 2;
    auto attempt = LayoutAt(fonts, spans, style, static_cast<float>(middle), box, ppu);
    if (attempt.layout.fits) {
      best = std::move(attempt.layout);
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (best) return *std::move(best);
  // Also reached when the range holds no whole number, such as 12.2 to 12.8.
  return LayoutAt(fonts, spans, style, std::min(style.minSize, style.maxSize), box, ppu).layout;
}

void BuildTextMesh(const TextLayout& layout, GlyphAtlas& atlas, Mesh& mesh) {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec4> uv0;
  std::vector<std::uint16_t> indices;
  const float ppu = layout.pixelsPerUnit;
  for (const auto& placed : layout.glyphs) {
    // Each glyph takes four vertices; those beyond the mesh's limit are left out.
    if (positions.size() + 4 > Mesh::MaxVertices) break;
    // Use this reference before the next Get, which may restart the atlas and clear its entries.
    const AtlasGlyph& glyph = atlas.Get(*placed.face, placed.glyph, placed.pixelSize);
    if (glyph.size.x == 0 || glyph.size.y == 0) continue;
    const glm::vec2 topLeft = placed.pen + glm::vec2(glyph.offset);
    // The offset leads from the pen to the top left corner. A pen at (10, 20), offset (1, 12) and
    // size (8, 12) span (11, 20) to (19, 32) in pixels, before the division.
    const glm::vec2 low = glm::vec2(topLeft.x, topLeft.y - static_cast<float>(glyph.size.y)) / ppu;
    const glm::vec2 high = glm::vec2(topLeft.x + static_cast<float>(glyph.size.x), topLeft.y) / ppu;
    const auto base = static_cast<std::uint16_t>(positions.size());
    positions.insert(positions.end(), {{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}});
    colors.insert(colors.end(), 4, placed.color);
    uv0.insert(uv0.end(), {{glyph.uv.x, glyph.uv.y, 0, 0},
                           {glyph.uv.z, glyph.uv.y, 0, 0},
                           {glyph.uv.z, glyph.uv.w, 0, 0},
                           {glyph.uv.x, glyph.uv.w, 0, 0}});
    indices.insert(indices.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
  }
  mesh.Clear();
  mesh.SetPositions(std::move(positions));
  mesh.SetColors(std::move(colors));
  mesh.SetUv0(std::move(uv0));
  mesh.SetIndices(std::move(indices));
}

}  // namespace engine
