/*
 * Lays out text and turns it into a graphic's triangles, using the UI system's fonts and their
 * glyph atlas. Style setters edit a copy and go through SetStyle, so an unchanged style costs
 * nothing and a changed one invalidates layout, mesh and parent layout together. GetLayout caches
 * the result for drawing and link lookup, while LayoutSizes measures afresh without touching that
 * cache.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

FontLibrary* Fonts() {
  UiSystem* system = UiSystem::TryCurrent();
  return system != nullptr ? system->Fonts() : nullptr;
}

float Ppu() {
  UiSystem* system = UiSystem::TryCurrent();
  return system != nullptr ? system->PixelsPerUnit() : 1;
}

}  // namespace

Label::Label() {
  Material material = GetMaterial();
  material.shader = std::string(shaders::Text);
  SetMaterial(std::move(material));
}

void Label::Changed() {
  layoutValid_ = false;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Label::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void Label::SetFontSize(float size) {
  TextStyle s = style_;
  s.size = size;
  // Raises the best-fit maximum along with the size: setting 40 over a maximum of 30 makes both
  // 40.
  s.maxSize = std::max(s.maxSize, size);
  SetStyle(s);
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  TextStyle s = style_;
  s.horizontal = horizontal;
  s.vertical = vertical;
  SetStyle(s);
}

void Label::SetWrap(bool wrap) {
  TextStyle s = style_;
  s.wrap = wrap;
  SetStyle(s);
}

void Label::SetBestFit(bool bestFit, float minSize, float maxSize) {
  TextStyle s = style_;
  s.bestFit = bestFit;
  s.minSize = minSize;
  s.maxSize = maxSize;
  SetStyle(s);
}

// The colour lives in the graphic, not in style_, so it is merged in just before layout.
TextStyle Label::StyleNow() const {
  TextStyle s = style_;
  s.color = Color();
  return s;
}

const TextLayout& Label::GetLayout() {
  FontLibrary* fonts = Fonts();
  glm::vec2 box = GetRectTransform().Size();
  float ppu = Ppu();
  if (fonts == nullptr) {
    layout_ = {};
    return layout_;
  }
  // The layout depends on the box and the pixel scale as well as the text, so a change of either
  // redoes it.
  if (!layoutValid_ || box != layoutBox_ || ppu != layoutPpu_ || MeshOutdated()) {
    layout_ = LayoutText(*fonts, text_, StyleNow(), box, ppu);
    layoutBox_ = box;
    layoutPpu_ = ppu;
    layoutValid_ = true;
  }
  return layout_;
}

// The glyph coordinates in the mesh hold only for the atlas run and pixel scale they were made
// with.
bool Label::MeshOutdated() const {
  FontLibrary* fonts = Fonts();
  if (fonts == nullptr) return false;
  return fonts->Atlas().Restarts() != atlasRestarts_ || Ppu() != layoutPpu_;
}

void Label::PopulateMesh(UiMesh& mesh, const ui::Rect& rect) {
  FontLibrary* fonts = Fonts();
  if (fonts == nullptr || text_.empty()) return;
  layoutValid_ = false;  // the colour may have changed
  const TextLayout& layout = GetLayout();
  BuildTextMesh(layout, fonts->Atlas(), scratch_);
  atlasRestarts_ = fonts->Atlas().Restarts();
  const auto& positions = scratch_.Positions();
  const auto& colors = scratch_.Colors();
  const auto& uvs = scratch_.Uv0();
  mesh.vertices.reserve(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Layout positions start at the rectangle's minimum corner, so that corner is added here and
    // subtracted again in LinkAtLocal.
    mesh.vertices.push_back({rect.min + glm::vec2(positions[i]), colors[i], glm::vec2(uvs[i])});
  }
  mesh.indices = scratch_.Indices();
}

std::shared_ptr<Texture> Label::MainTexture() const {
  FontLibrary* fonts = Fonts();
  return fonts != nullptr ? fonts->Atlas().AtlasTexture() : nullptr;
}

AxisSizes Label::LayoutSizes(Axis axis) const {
  FontLibrary* fonts = Fonts();
  if (fonts == nullptr || text_.empty()) return {0, 0, -1};
  TextStyle s = StyleNow();
  if (axis == Axis::Horizontal) {
    // The preferred width is that of the unwrapped text at its set size, measured in a box too
    // large to limit it.
    s.wrap = false;
    s.bestFit = false;
    return {0, LayoutText(*fonts, text_, s, {1e6F, 1e6F}, Ppu()).extent.x, -1};
  }
  // The height depends on wrapping at the current width, so the width has to be settled before
  // this is asked.
  float width = GetRectTransform().Size().x;
  return {0, LayoutText(*fonts, text_, s, {width, 1e6F}, Ppu()).extent.y, -1};
}

std::optional<std::string> Label::LinkAtLocal(glm::vec2 local) {
  return GetLayout().LinkAt(local - GetRectTransform().GetRect().min);
}

// Needs a canvas on the node or above it to convert the point; without one there is no link.
std::optional<std::string> Label::LinkAtScreen(glm::vec2 screen) {
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (canvas == nullptr) return std::nullopt;
  return LinkAtLocal(canvas->ScreenToLocal(GetRectTransform(), screen));
}

}  // namespace engine::ui
