#pragma once
// Text over the rectangle, laid out by the text engine: size, colour (the graphic's), alignment,
// wrapping, best fit (shrink to fit) and rich-text tags. Glyphs are rendered at the screen's pixel size,
// so the label is laid out again when the screen's scale or the glyph atlas changes. Its preferred
// size is the unwrapped width and the height at its current width.
#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace engine::ui {

class Label : public Graphic {
 public:
  Label();

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The style's colour is not used: the graphic's colour is.
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  void SetWrap(bool wrap);
  void SetBestFit(bool bestFit, float minSize, float maxSize);

  // The layout for the current rectangle (empty without fonts).
  const TextLayout& GetLayout();
  // The size used after best fit.
  float UsedFontSize() { return GetLayout().fontSize; }
  // The link under a point of the rectangle's local space, or under a screen point.
  std::optional<std::string> LinkAtLocal(glm::vec2 local);
  std::optional<std::string> LinkAtScreen(glm::vec2 screen);

  std::shared_ptr<Texture> MainTexture() const override;
  AxisSizes LayoutSizes(Axis axis) const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const ui::Rect& rect) override;
  bool MeshOutdated() const override;

 private:
  void Changed();
  TextStyle StyleNow() const;

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  bool layoutValid_ = false;
  glm::vec2 layoutBox_{-1};
  float layoutPpu_ = 0;
  int atlasRestarts_ = -1;
  engine::Mesh scratch_;
};

}  // namespace engine::ui
