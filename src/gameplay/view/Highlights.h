#pragma once
// The highlights of the board's vertex and line views as data: what each one writes to each part of its
// view at a time t (scaled seconds since it started), and the set the views are authored with. The views
// play them by id and write the looks every frame; a value left empty is left as it was.
//
// Curves take seconds: a curve's keys run from 0 to the highlight's duration, so that the highlight
// ends on its last key, at rest.
#include "gameplay/view/HighlightClock.h"

#include "engine/animation/Curve.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarnel::Pellion {

// One part of a view: its scale over its initial scale, and its colour.
struct PartLook {
  std::optional<float> scale;
  std::optional<glm::vec4> color;
  bool operator==(const PartLook&) const = default;
};

// The parts of a vertex view: halo, count label, wave ring, main and active backgrounds.
struct VertexLook {
  PartLook oreol;
  PartLook label;
  PartLook wave;
  PartLook mainBackground;
  PartLook activeBackground;
};

// The parts' base colours, and the label's colour while selected.
struct VertexBaseColors {
  glm::vec4 oreol{1.0F};
  glm::vec4 label{1.0F};
  glm::vec4 labelActive{1.0F};
  glm::vec4 wave{1.0F};
  glm::vec4 mainBackground{1.0F};
  glm::vec4 activeBackground{1.0F};
};

enum class VertexHighlightKind { Default, Select, Incorrect, IncorrectConnection, CorrectConnection, Wave, WaveLoop };

struct VertexHighlight {
  std::string id;
  VertexHighlightKind kind = VertexHighlightKind::Default;
  float duration = 0.0F;
  float targetScale = 1.0F;
  glm::vec4 targetBackgroundColor{1.0F, 0.0F, 0.0F, 1.0F};
  glm::vec4 targetLabelColor{1.0F};
  // incorrect_connection: towards the target colours; correct_connection: the scale.
  engine::Curve curve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
  // wave and wave_loop; a curve without keys leaves its value as it was.
  engine::Curve waveScaleCurve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
  engine::Curve waveAlphaCurve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
  engine::Curve labelScaleCurve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);

  HighlightClock::Ending Ending() const;
  VertexLook Evaluate(float time, const VertexBaseColors& base) const;
};

struct LineLook {
  std::optional<float> dotsScale;
  std::optional<float> dotsOffset;
  float dotsOffsetAdvance = 0.0F;  // added to the offset this frame
  std::optional<glm::vec4> color;
};

enum class LineHighlightKind { Default, Dots, Incorrect, IncorrectDisappear };

struct LineHighlight {
  std::string id;
  LineHighlightKind kind = LineHighlightKind::Default;
  float duration = 0.0F;
  float dotsScale = 20.0F;
  float dotsSpeed = 1.5F;  // offset units a second
  glm::vec4 targetColor{1.0F, 0.0F, 0.0F, 1.0F};
  engine::Curve colorCurve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
  engine::Curve alphaCurve = engine::Curve::Linear(0.0F, 0.0F, 1.0F, 1.0F);

  // The dots never end; the others complete after their duration.
  HighlightClock::Ending Ending() const;
  LineLook Evaluate(float time, float deltaTime, glm::vec4 baseColor) const;
};

// A colour between two, the factor clamped to [0, 1].
glm::vec4 LerpColor(glm::vec4 from, glm::vec4 to, float t);

// The highlights the vertex and line views are authored with.
const std::vector<VertexHighlight>& AuthoredVertexHighlights();
const std::vector<LineHighlight>& AuthoredLineHighlights();
const VertexHighlight* FindVertexHighlight(std::string_view id);
const LineHighlight* FindLineHighlight(std::string_view id);

}  // namespace Quarnel::Pellion
