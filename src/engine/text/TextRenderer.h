#pragma once
// Text in the world (a label on the board): laid out in a box of world units around a pivot, with
// glyphs rendered at the pixel size at which the camera shows them. A material of its own (to send
// "_Color" with the vertices, say) without a main texture draws from the fonts' atlas.
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"

#include <string>

namespace engine {

class TextRenderer : public Renderer {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  TextStyle& Style() { return style_; }
  glm::vec2 Box() const { return box_; }
  void SetBox(glm::vec2 box) { box_ = box; }
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  const TextLayout& Layout() const { return mesh_.Layout(); }

  void Collect(const CameraView& view, std::vector<Batch>& out) override;

 private:
  std::string text_;
  TextStyle style_;
  glm::vec2 box_{1};
  glm::vec2 pivot_{0.5F};
  TextMesh mesh_;
};

}  // namespace engine
