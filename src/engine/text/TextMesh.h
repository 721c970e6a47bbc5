#pragma once
// A laid-out text and its mesh, rebuilt only when the text, style, box or pixel scale changed, or the
// glyph atlas started again.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextMesh {
 public:
  TextMesh() : mesh_(std::make_shared<Mesh>()) {}

  // True when it was rebuilt.
  bool Update(FontLibrary& fonts, std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit);
  const TextLayout& Layout() const { return layout_; }
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  // The text shader over the library's atlas.
  static Material MaterialFor(FontLibrary& fonts);

 private:
  std::string text_;
  TextStyle style_;
  glm::vec2 box_{-1};
  float pixelsPerUnit_ = 0;
  int atlasRestarts_ = -1;
  TextLayout layout_;
  std::shared_ptr<Mesh> mesh_;
};

// The fonts of the current run, set by the game once it has loaded them.
void SetFonts(FontLibrary* fonts);
// Throws InvalidOperationError when no fonts were set.
FontLibrary& Fonts();

}  // namespace engine
