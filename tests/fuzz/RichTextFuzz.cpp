// Rich text on any string, alone and laid out in the game's faces. The spans carry the text outside
// the tags that were applied, never empty and never two alike in a row; a layout of any style in any
// box ends, and its glyphs build a mesh.
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include "FuzzSupport.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<engine::FontLibrary>& Fonts() {
  static std::unique_ptr<engine::FontLibrary> fonts;
  return fonts;
}

void CheckSpans(const std::vector<engine::TextSpan>& spans, std::size_t textSize) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    fuzz::Check(!spans[i].text.empty(), "an empty span");
    if (i > 0) {
      const auto& before = spans[i - 1];
      fuzz::Check(before.color != spans[i].color || before.size != spans[i].size || before.link != spans[i].link,
                  "two spans alike in a row");
    }
    if (spans[i].size) fuzz::Check(*spans[i].size > 0, "a size that is not positive");
    total += spans[i].text.size();
  }
  fuzz::Check(total <= textSize, "the spans hold more text than was given");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::QuietLog();
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  Fonts() =
      std::make_unique<engine::FontLibrary>(std::filesystem::path(share ? share : GLINTORA_FUZZ_SHARE_DIR) / "fonts");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InputScope scope;
  fuzz::Input input(data, size);
  const int layout = input.Byte();
  const int box = input.Byte();
  const std::string text = input.Rest();

  CheckSpans(engine::ParseRichText(text), text.size());

  engine::TextStyle style;
  style.font = (layout & 1) != 0 ? "Bold" : ((layout & 2) != 0 ? "Icons" : "Regular");
  style.wrap = (layout & 4) != 0;
  style.bestFit = (layout & 8) != 0;
  style.horizontal = static_cast<engine::HorizontalAlign>((layout >> 4) % 3);
  style.vertical = static_cast<engine::VerticalAlign>((layout >> 6) % 3);
  style.size = static_cast<float>(8 + (box & 63));
  style.minSize = 10;
  style.maxSize = style.size;
  const glm::vec2 extent{static_cast<float>(1 + (box & 15) * 60), static_cast<float>(1 + (box >> 4) * 40)};
  const float pixelsPerUnit = (box & 1) != 0 ? 0.5F : 1.0F;
  const auto placed = engine::LayoutText(*Fonts(), text, style, extent, pixelsPerUnit);
  // An atlas of this input alone (a small one, so that it fills up and starts again too): the shared
  // one keeps every glyph, which the fuzzer would take for a leak to look for after every input.
  engine::GlyphAtlas atlas(512);
  engine::Mesh mesh;
  engine::BuildTextMesh(placed, atlas, mesh);
  return 0;
}
