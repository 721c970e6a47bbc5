/*
 * Checks the looks of puzzle vertices and lines while they are highlighted, and the clock that
 * times them. The clock turns frame deltas into a time within a highlight, by one of three
 * endings; Evaluate then turns such a time and the base colours into a look, with no state kept
 * between calls. An empty optional in a look means that the property is left as it is. The last
 * test walks the authored tables instead of hand-made highlights and holds their curves and
 * durations to common limits.
 */
#include "gameplay/view/HighlightClock.h"
#include "gameplay/view/Highlights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using Clock = HighlightClock;

// Label and active label differ, so the select test can tell which one was taken. The colours are
// opaque, so an alpha of 0 in a look comes from the highlight.
const VertexBaseColors kBase{
    .oreol = {0.9F, 0.9F, 1, 1},
    .label = {0.1F, 0.1F, 0.2F, 1},
    .labelActive = {1, 0.46F, 0.15F, 1},
    .wave = {1, 1, 1, 1},
    .mainBackground = {0.95F, 0.95F, 1, 1},
    .activeBackground = {1, 0.46F, 0.15F, 1},
};

TEST(HighlightClock, CompletesLoopsOrRunsForever) {
  Clock once(0.3F, Clock::Ending::Completes);
  once.Play();
  EXPECT_TRUE(once.Step(0.2F));
  // The step that completes still returns true, because its time is the final look to be written;
  // only the steps after it return false.
  EXPECT_TRUE(once.Step(0.2F));
  EXPECT_FLOAT_EQ(once.Time(), 0.3F);  // clamped: the last frame shows the end
  EXPECT_EQ(once.CurrentState(), Clock::State::Complete);
  EXPECT_FALSE(once.Step(0.1F));

  Clock instant(0, Clock::Ending::Completes);  // writes its time-0 look and completes on the next frame
  instant.Play();
  EXPECT_EQ(instant.CurrentState(), Clock::State::Playing);
  EXPECT_TRUE(instant.Step(1.0F / 60));
  EXPECT_EQ(instant.CurrentState(), Clock::State::Complete);

  Clock loop(0.5F, Clock::Ending::Loops);
  loop.Play();
  // Ten seconds, or about twenty rounds of 0.5 s, without leaving Playing.
  for (int i = 0; i < 100; ++i) loop.Step(0.1F);
  EXPECT_EQ(loop.CurrentState(), Clock::State::Playing);
  loop.Pause();
  const float paused = loop.Time();
  EXPECT_FALSE(loop.Step(0.1F));
  EXPECT_EQ(loop.Time(), paused);
  loop.Play();
  // Play after Pause starts over; it does not resume at the paused time.
  EXPECT_EQ(loop.Time(), 0);

  Clock dots(0, Clock::Ending::Never);
  dots.Play();
  for (int i = 0; i < 600; ++i) dots.Step(1.0F / 60);
  EXPECT_NEAR(dots.Time(), 10.0F, 1e-3F);  // not clamped
  EXPECT_EQ(dots.CurrentState(), Clock::State::Playing);
}

// The highlights' own defaults (linear curves from 0 to 1, target scale 1), where nothing else is authored.
TEST(Highlights, VertexLooksPerPart) {
  VertexHighlight select{.id = "select", .kind = VertexHighlightKind::Select, .duration = 0.2F};
  const auto selected = select.Evaluate(0, kBase);
  EXPECT_EQ(selected.oreol, (PartLook{1.0F, kBase.oreol}));  // only colours change: full halo
  EXPECT_EQ(selected.label, (PartLook{1.0F, kBase.labelActive}));
  EXPECT_EQ(selected.activeBackground, (PartLook{1.0F, kBase.activeBackground}));
  // The wave is hidden by its alpha alone, and its scale stays untouched.
  EXPECT_EQ(selected.wave, (PartLook{std::nullopt, glm::vec4(1, 1, 1, 0)}));

  VertexHighlight wrong{.id = "incorrect_connection",
                        .kind = VertexHighlightKind::IncorrectConnection,
                        .duration = 1.0F,
                        .targetBackgroundColor = {1, 0, 0, 1},
                        .targetLabelColor = {1, 1, 1, 1}};
  // At time 0 the look equals the base colours, so the highlight starts without a jump; at time 1
  // it has reached the targets and the halo has faded out.
  EXPECT_EQ(wrong.Evaluate(0, kBase).mainBackground.color, kBase.mainBackground);
  EXPECT_EQ(wrong.Evaluate(0, kBase).label.color, kBase.label);
  EXPECT_EQ(wrong.Evaluate(1, kBase).mainBackground.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(wrong.Evaluate(1, kBase).label.color, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(wrong.Evaluate(1, kBase).oreol.color, glm::vec4(0.9F, 0.9F, 1, 0));

  VertexHighlight wave{.id = "wave", .kind = VertexHighlightKind::Wave, .duration = 1.0F};
  wave.waveScaleCurve = engine::Curve();  // no keys: the ring's scale is left as it was
  const auto waved = wave.Evaluate(0.5F, kBase);
  EXPECT_FALSE(waved.wave.scale.has_value());
  // Halfway through, the linear default curves give 0.5 for both the ring's alpha and the label's
  // scale.
  EXPECT_EQ(waved.wave.color, glm::vec4(1, 1, 1, 0.5F));
  EXPECT_EQ(waved.label.scale, 0.5F);
}

TEST(Highlights, LineLooks) {
  const glm::vec4 base(0.8F, 0.8F, 1, 0.9F);
  LineHighlight idle{.id = "default", .kind = LineHighlightKind::Default, .duration = 0.2F};
  const auto rest = idle.Evaluate(0, 0.016F, base);
  EXPECT_EQ(rest.dotsScale, 0);
  EXPECT_EQ(rest.dotsOffset, 0);
  EXPECT_EQ(rest.color, base);

  LineHighlight dots{.id = "dots", .kind = LineHighlightKind::Dots};
  // Dots have no end, so no duration is set here.
  EXPECT_EQ(dots.Ending(), Clock::Ending::Never);
  const auto dotted = dots.Evaluate(3, 0.1F, base);
  EXPECT_EQ(dotted.dotsScale, 20);
  // The advance depends on the frame's delta, not on the time: 0.1 s at 1.5 a second gives 0.15.
  EXPECT_FLOAT_EQ(dotted.dotsOffsetAdvance, 0.15F);
  EXPECT_FALSE(dotted.color.has_value());  // the colour is left alone

  LineHighlight vanish{.id = "incorrect_disappear", .kind = LineHighlightKind::IncorrectDisappear, .duration = 1};
  // Halfway from the base to red: 0.8 to 1 gives 0.9, 0.8 to 0 gives 0.4 and 1 to 0 gives 0.5. The
  // alpha of 0.5 is not scaled by the base's 0.9, which would give 0.45.
  EXPECT_EQ(vanish.Evaluate(0.5F, 0, base).color, glm::vec4(0.9F, 0.4F, 0.5F, 0.5F));
}

// Curves take seconds and end at rest: every authored highlight ends on the last key of each of its
// curves, with a flat slope there, in the look's 0.15 to 0.4 s (a loop may rest between rounds).
TEST(Highlights, AuthoredCurvesEndAtRestWithinTheirDuration) {
  const auto checkCurve = [](const std::string& id, const engine::Curve& curve, float duration) {
    // An empty curve drives nothing, so it has no end to check.
    if (curve.Empty()) return;
    // The small tolerance absorbs float rounding where a last key sits right on the duration.
    EXPECT_LE(curve.EndTime(), duration + 1e-6F) << id;
    EXPECT_EQ(curve.Keys().back().inSlope, 0) << id;
  };
  for (const auto& h : AuthoredVertexHighlights()) {
    // A loop is exempt from the duration limits, but its curves are still checked below.
    if (h.kind != VertexHighlightKind::WaveLoop) {
      EXPECT_GE(h.duration, 0.15F) << h.id;
      EXPECT_LE(h.duration, 0.4F) << h.id;
    }
    // Only the curves that matter for a kind are checked; the remaining kinds are held to the
    // duration limits alone.
    if (h.kind == VertexHighlightKind::IncorrectConnection || h.kind == VertexHighlightKind::CorrectConnection) {
      checkCurve(h.id, h.curve, h.duration);
    }
    if (h.kind == VertexHighlightKind::Wave || h.kind == VertexHighlightKind::WaveLoop) {
      checkCurve(h.id, h.waveScaleCurve, h.duration);
      checkCurve(h.id, h.waveAlphaCurve, h.duration);
      checkCurve(h.id, h.labelScaleCurve, h.duration);
    }
  }
  for (const auto& h : AuthoredLineHighlights()) {
    // Dots run forever, so neither a duration nor a resting end applies to them.
    if (h.kind == LineHighlightKind::Dots) continue;
    EXPECT_GE(h.duration, 0.15F) << h.id;
    EXPECT_LE(h.duration, 0.4F) << h.id;
    if (h.kind == LineHighlightKind::IncorrectDisappear) {
      checkCurve(h.id, h.colorCurve, h.duration);
      checkCurve(h.id, h.alphaCurve, h.duration);
    }
  }
  // At its end a wave is gone and the vertex is back to its size; a correct line's pop settles at 1.
  const auto wave = FindVertexHighlight("wave")->Evaluate(FindVertexHighlight("wave")->duration, kBase);
  EXPECT_EQ(wave.wave.color->a, 0);
  EXPECT_EQ(wave.label.scale, 1);
  const auto* correct = FindVertexHighlight("correct_connection");
  EXPECT_EQ(correct->Evaluate(correct->duration, kBase).mainBackground.scale, 1);
  const auto* vanish = FindLineHighlight("incorrect_disappear");
  EXPECT_EQ(vanish->Evaluate(vanish->duration, 0, {1, 1, 1, 1}).color->a, 0);
  // Pins the ids that must resolve; a lookup gives null for one that does not, and the message
  // names it.
  for (const char* id :
       {"default", "select", "incorrect", "incorrect_connection", "correct_connection", "wave", "wave_loop"}) {
    EXPECT_NE(FindVertexHighlight(id), nullptr) << id;
  }
  for (const char* id : {"default", "dots", "incorrect", "incorrect_disappear"}) {
    EXPECT_NE(FindLineHighlight(id), nullptr) << id;
  }
}

}  // namespace
