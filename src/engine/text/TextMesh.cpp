/*
 * Keeps one text's layout and mesh in step with its inputs, and holds the font library pointer of
 * the current run. Update refills the same Mesh object, so pointers from GetMesh stay valid.
 * SetFonts must come before Fonts.
 */
#include "engine/text/TextMesh.h"

#include "engine/Errors.h"
#include "engine/scene/RunStatic.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
struct FontsSlot {
  FontLibrary* fonts = nullptr;
};
}  // namespace

bool TextMesh::Update(FontLibrary& fonts, std::string_view text, const TextStyle& style, glm::vec2 box,
                      float pixelsPerUnit) {
  // Floats are compared exactly, so a scale that drifts each frame rebuilds each frame. The
  // initial box of -1 makes the first real call build, even for empty text.
  if (text == text_ && style == style_ && box == box_ && pixelsPerUnit == pixelsPerUnit_ &&
      atlasRestarts_ == fonts.Atlas().Restarts()) {
    return false;
  }
  text_ = text;
  style_ = style;
  box_ = box;
  pixelsPerUnit_ = pixelsPerUnit;
  layout_ = LayoutText(fonts, text, style, box, pixelsPerUnit);
  BuildTextMesh(layout_, fonts.Atlas(), *mesh_);
  atlasRestarts_ = fonts.Atlas().Restarts();
  return true;
}

Material TextMesh::MaterialFor(FontLibrary& fonts) {
  return {.shader = std::string(shaders::Text), .mainTexture = fonts.Atlas().AtlasTexture()};
}

void SetFonts(FontLibrary* fonts) { RunStatic<FontsSlot>::Get().fonts = fonts; }

FontLibrary& Fonts() {
  FontLibrary* fonts = RunStatic<FontsSlot>::Get().fonts;
  if (fonts == nullptr) throw InvalidOperationError("No fonts are loaded");
  return *fonts;
}

}  // namespace engine
