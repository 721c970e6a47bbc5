/*
 * Turns a highlight and a time into the values a vertex or line view should show, and holds the
 * two authored sets. The Evaluate functions keep no state, so the caller owns the clock and the
 * current values. A vertex look begins as the resting look and a kind replaces just the parts it
 * changes; a line look begins empty, so what a kind does not set stays as the view has it. The
 * authored sets are built on first use and not changed afterwards, which lets the Find functions
 * hand out pointers into them.
 */
#include "gameplay/view/Highlights.h"

#include <algorithm>

namespace Quarnel::Pellion {

namespace {

using engine::Curve;

glm::vec4 Transparent(glm::vec4 color) { return {color.r, color.g, color.b, 0.0F}; }

PartLook Look(float scale, glm::vec4 color) { return {scale, color}; }
// Leaves the scale empty, so the part keeps its current size; Look writes both values.
PartLook Colour(glm::vec4 color) { return {std::nullopt, color}; }

std::optional<float> IfKeyed(const Curve& curve, float time) {
  if (curve.Empty()) return std::nullopt;
  return curve.Evaluate(time);
}

// Up to a peak and back to rest, flat at both ends.
Curve Pulse(float rest, float peak, float peakTime, float endTime) {
  // The peak time must lie between 0 and the end time to keep the keys in order. Pulse(1.0, 1.25,
  // 0.12, 0.3) rises from 1 to 1.25 at 0.12 s and is back at 1 at 0.3 s.
  return Curve({{0.0F, rest, 0.0F, 0.0F}, {peakTime, peak, 0.0F, 0.0F}, {endTime, rest, 0.0F, 0.0F}});
}

// Fast at first and settling at the end.
Curve EaseOut(float from, float to, float endTime) {
  // The starting slope is twice the average one: from 1.0 to 2.2 in 0.4 s the average is 3 a
  // second and the curve sets off at 6. The end time must not be zero.
  const float slope = 2.0F * (to - from) / endTime;
  return Curve({{0.0F, from, slope, slope}, {endTime, to, 0.0F, 0.0F}});
}

// The palette of the look: soft white, and a clear red for mistakes.
constexpr glm::vec4 kMistake{0.898F, 0.282F, 0.302F, 1.0F};
constexpr glm::vec4 kWhite{1.0F};

}  // namespace

glm::vec4 LerpColor(glm::vec4 from, glm::vec4 to, float t) {
  const float f = std::clamp(t, 0.0F, 1.0F);
  // Alpha is blended like the other channels. From 0.2 to 0.6, a factor of 0.5 gives 0.4 and a
  // factor of 1.5 gives 0.6, not 0.8.
  return from + ((to - from) * f);
}

HighlightClock::Ending VertexHighlight::Ending() const {
  return kind == VertexHighlightKind::WaveLoop ? HighlightClock::Ending::Loops : HighlightClock::Ending::Completes;
}

VertexLook VertexHighlight::Evaluate(float time, const VertexBaseColors& base) const {
  // Most highlights leave the halo, the ring and the active background hidden at their base size.
  VertexLook look{Look(1.0F, Transparent(base.oreol)), Look(1.0F, base.label), Colour(Transparent(base.wave)),
                  Look(1.0F, base.mainBackground), Look(1.0F, Transparent(base.activeBackground))};
  // The look built above already undoes what an earlier highlight wrote, all but the wave's scale,
  // so Default has nothing to add.
  switch (kind) {
    case VertexHighlightKind::Default:
      break;
    case VertexHighlightKind::Select:
      // Time is not used here: the full target scale and the active colours are written from the
      // first frame.
      look.oreol = Look(targetScale, base.oreol);
      look.label = Look(targetScale, base.labelActive);
      look.mainBackground = Look(targetScale, base.mainBackground);
      look.activeBackground = Look(targetScale, base.activeBackground);
      break;
    case VertexHighlightKind::Incorrect:
      look.label.color = targetLabelColor;
      look.mainBackground.color = targetBackgroundColor;
      break;
    case VertexHighlightKind::IncorrectConnection: {
      // The factor blends from the base colours towards the targets, so a curve that returns to 0
      // ends the highlight on the base colours. The authored one peaks at 0.12 s and is back at 0
      // at 0.4 s.
      const float f = curve.Evaluate(time);
      look.label.color = LerpColor(base.label, targetLabelColor, f);
      look.mainBackground.color = LerpColor(base.mainBackground, targetBackgroundColor, f);
      break;
    }
    case VertexHighlightKind::CorrectConnection:
      look.label.scale = curve.Evaluate(time);
      look.mainBackground.scale = curve.Evaluate(time);
      break;
    case VertexHighlightKind::Wave:
    case VertexHighlightKind::WaveLoop: {
      look.label.scale = IfKeyed(labelScaleCurve, time);
      look.wave.scale = IfKeyed(waveScaleCurve, time);
      const auto alpha = IfKeyed(waveAlphaCurve, time);
      // The curve's alpha replaces the base colour's own. Without alpha keys the whole colour is
      // emptied, since the transparent one set at the top would otherwise hide the ring.
      look.wave.color = alpha ? std::optional(glm::vec4(base.wave.r, base.wave.g, base.wave.b, *alpha)) : std::nullopt;
      break;
    }
  }
  return look;
}

HighlightClock::Ending LineHighlight::Ending() const {
  return kind == LineHighlightKind::Dots ? HighlightClock::Ending::Never : HighlightClock::Ending::Completes;
}

LineLook LineHighlight::Evaluate(float time, float deltaTime, glm::vec4 baseColor) const {
  LineLook look;
  switch (kind) {
    case LineHighlightKind::Default:
      // An absolute offset of 0 also clears whatever distance the dots had scrolled.
      look.dotsOffset = 0.0F;
      look.dotsScale = 0.0F;
      look.color = baseColor;
      break;
    case LineHighlightKind::Dots:
      look.dotsScale = dotsScale;
      // A step instead of a position, so the dots scroll on from the view's present offset. At a
      // speed of 1.5 a frame of 0.02 s adds 0.03.
      look.dotsOffsetAdvance = deltaTime * dotsSpeed;
      break;
    case LineHighlightKind::Incorrect:
      look.color = targetColor;
      break;
    case LineHighlightKind::IncorrectDisappear: {
      glm::vec4 color = LerpColor(baseColor, targetColor, colorCurve.Evaluate(time));
      // LerpColor has blended alpha too, so the fade has to be written after it.
      color.a = alphaCurve.Evaluate(time);
      look.color = color;
      break;
    }
  }
  return look;
}

const std::vector<VertexHighlight>& AuthoredVertexHighlights() {
  static const std::vector<VertexHighlight> highlights = [] {
    using K = VertexHighlightKind;
    // Designated initialisers must follow the order in which the struct declares its members, here
    // and in the entries below.
    VertexHighlight idle{.id = "default", .kind = K::Default, .duration = 0.15F};
    VertexHighlight select{.id = "select", .kind = K::Select, .duration = 0.15F, .targetScale = 1.15F};
    VertexHighlight incorrect{.id = "incorrect",
                              .kind = K::Incorrect,
                              .duration = 0.2F,
                              .targetBackgroundColor = kMistake,
                              .targetLabelColor = kWhite};
    VertexHighlight incorrectConnection{.id = "incorrect_connection",
                                        .kind = K::IncorrectConnection,
                                        .duration = 0.4F,
                                        .targetBackgroundColor = kMistake,
                                        .targetLabelColor = kWhite,
                                        .curve = Pulse(0.0F, 1.0F, 0.12F, 0.4F)};
    // This pulse rests at 1 because it is a scale, while the one above rests at 0 because it is a
    // blend factor.
    VertexHighlight correctConnection{.id = "correct_connection",
                                      .kind = K::CorrectConnection,
                                      .duration = 0.3F,
                                      .curve = Pulse(1.0F, 1.25F, 0.12F, 0.3F)};
    VertexHighlight wave{.id = "wave",
                         .kind = K::Wave,
                         .duration = 0.4F,
                         .waveScaleCurve = EaseOut(1.0F, 2.2F, 0.4F),
                         .waveAlphaCurve = EaseOut(0.8F, 0.0F, 0.4F),
                         .labelScaleCurve = Pulse(1.0F, 1.2F, 0.15F, 0.4F)};
    // Points at a vertex for the tutorial: one wave, then a rest before the next.
    VertexHighlight waveLoop = wave;
    waveLoop.id = "wave_loop";
    waveLoop.kind = K::WaveLoop;
    // The copied curves still have their last key at 0.4 s, which leaves 0.8 s of each round for
    // the rest.
    waveLoop.duration = 1.2F;
    return std::vector{idle, select, incorrect, incorrectConnection, correctConnection, wave, waveLoop};
  }();
  return highlights;
}

const std::vector<LineHighlight>& AuthoredLineHighlights() {
  static const std::vector<LineHighlight> highlights = [] {
    using K = LineHighlightKind;
    // The dots need no duration, as their clock never ends and takes infinity instead. The
    // disappearing line reaches its target colour at 0.15 s, while its alpha takes the full 0.4 s
    // to reach 0.
    return std::vector<LineHighlight>{
        {.id = "default", .kind = K::Default, .duration = 0.15F},
        {.id = "dots", .kind = K::Dots},
        {.id = "incorrect", .kind = K::Incorrect, .duration = 0.2F, .targetColor = kMistake},
        {.id = "incorrect_disappear",
         .kind = K::IncorrectDisappear,
         .duration = 0.4F,
         .targetColor = kMistake,
         .colorCurve = EaseOut(0.0F, 1.0F, 0.15F),
         .alphaCurve = Curve::EaseInOut(0.0F, 1.0F, 0.4F, 0.0F)},
    };
  }();
  return highlights;
}

const VertexHighlight* FindVertexHighlight(std::string_view id) {
  const auto& all = AuthoredVertexHighlights();
  const auto found = std::ranges::find(all, id, &VertexHighlight::id);
  // An unknown id gives null, so callers must check. A found pointer stays valid because the
  // static vector is never modified.
  return found == all.end() ? nullptr : &*found;
}

const LineHighlight* FindLineHighlight(std::string_view id) {
  const auto& all = AuthoredLineHighlights();
  const auto found = std::ranges::find(all, id, &LineHighlight::id);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace Quarnel::Pellion
