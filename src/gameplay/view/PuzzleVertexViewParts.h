#pragma once
// The coloured parts of a vertex view: halo, wave ring and backgrounds, and the count label. Each
// records its colour and scale when it wakes, so that highlights and the board's zoom work relative to
// the authored look.
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/text/TextRenderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace Quarnel::Pellion {

class PuzzleVertexViewBackground : public engine::Component {
 public:
  // The renderer whose "_Color" this part writes; found on the node when not set.
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  // The themed colour when one is given, else the colour recorded when the part woke.
  glm::vec4 BaseColor() const { return baseColor_.value_or(initialColor_); }
  void SetBaseColor(glm::vec4 color) { baseColor_ = color; }
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color);
  // Local scale = recorded scale x m x the highlight's factor.
  void SetScaleMultiplier(float m);
  void SetLookScale(float factor);

 protected:
  void Awake() override;

 private:
  void ApplyScale();

  engine::Renderer* renderer_ = nullptr;
  std::optional<glm::vec4> baseColor_;
  glm::vec4 initialColor_{1.0F};
  glm::vec4 color_{1.0F};
  glm::vec3 initialScale_{1.0F};
  float scaleMultiplier_ = 1.0F;
  float lookScale_ = 1.0F;
};

class PuzzleVertexViewLabel final : public PuzzleVertexViewBackground {
 public:
  glm::vec4 ActiveColor() const { return activeColor_.value_or(BaseColor()); }
  void SetActiveColor(glm::vec4 color) { activeColor_ = color; }
  std::string Text() const;
  void SetText(std::string text);

 private:
  std::optional<glm::vec4> activeColor_;
};

}  // namespace Quarnel::Pellion
