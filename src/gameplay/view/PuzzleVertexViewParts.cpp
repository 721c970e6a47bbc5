/*
 * Records each part's authored colour and scale on waking and writes later changes to the renderer
 * and the node. The two scale factors are stored apart and always applied to the recorded scale,
 * so repeated changes do not add up.
 */
#include "gameplay/view/PuzzleVertexViewParts.h"

#include "engine/scene/Node.h"

namespace Quarnel::Pellion {

void PuzzleVertexViewBackground::Awake() {
  if (renderer_ == nullptr) renderer_ = GetNode().GetComponent<engine::Renderer>();
  if (renderer_ != nullptr) {
    if (const auto recorded = renderer_->Block().Find("_Color")) initialColor_ = *recorded;
  }
  color_ = initialColor_;
  initialScale_ = GetNode().LocalScale();
  // A themed colour given before waking is shown only now, over the recorded one.
  if (baseColor_) SetColor(*baseColor_);
}

void PuzzleVertexViewBackground::SetColor(glm::vec4 color) {
  color_ = color;
  if (renderer_ != nullptr) renderer_->Block().Set("_Color", color);
}

void PuzzleVertexViewBackground::SetScaleMultiplier(float m) {
  scaleMultiplier_ = m;
  ApplyScale();
}

void PuzzleVertexViewBackground::SetLookScale(float factor) {
  lookScale_ = factor;
  ApplyScale();
}

void PuzzleVertexViewBackground::ApplyScale() {
  // A recorded scale of 0.5 with multiplier 2 and look factor 1.2 gives 1.2.
  GetNode().SetLocalScale(initialScale_ * (scaleMultiplier_ * lookScale_));
}

std::string PuzzleVertexViewLabel::Text() const {
  const auto* text = GetNode().GetComponent<engine::TextRenderer>();
  return text != nullptr ? text->Text() : std::string{};
}

void PuzzleVertexViewLabel::SetText(std::string text) {
  if (auto* renderer = GetNode().GetComponent<engine::TextRenderer>()) renderer->SetText(std::move(text));
}

}  // namespace Quarnel::Pellion
