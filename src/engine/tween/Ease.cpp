/*
 * Maps normalised time to eased progress. The In curves are written out, and most others are
 * derived from them: Out turns a curve around, InOut joins a half-size copy to its turned-round
 * one. Bounce is the exception, defined by its Out form.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float Back = 1.70158F;

// Four parabolas, each shifted to its own centre. Since n equals d squared, the first reaches 1 at
// t = 1/d, where the next takes over. At t = 0.5 the second gives 7.5625 * 0.0455² + 0.75, about
// 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625F;
  constexpr float d = 2.75F;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5F / d;
    return (n * t * t) + 0.75F;
  }
  if (t < 2.5F / d) {
    t -= 2.25F / d;
    return (n * t * t) + 0.9375F;
  }
  t -= 2.625F / d;
  return (n * t * t) + 0.984375F;
}

// With InQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5F ? in(2 * t) / 2 : 1 - (in(2 - (2 * t)) / 2); }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * Pi / 2); }
// The power alone would give 2^-10 at 0, so the start is pinned to exactly 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0F, (10 * t) - 10); }
float InBack(float t) { return ((Back + 1) * t * t * t) - (Back * t * t); }
float InElastic(float t) {
  // The formula is slightly off 0 at the start, so both ends are returned exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.0F, (10 * t) - 10) * std::sin(((t * 10) - 10.75F) * (2 * Pi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(t, InQuart);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(t, InSine);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return t >= 1 ? 1 : Out(InExpo, t);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(t, InBack);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  return t;
}

}  // namespace engine
