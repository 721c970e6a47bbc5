/*
 * Checks the key order once at construction, then evaluates in three steps: wrap the time into the
 * key range, settle times at or beyond the ends, and blend the two surrounding keys. The strict
 * order is what allows the binary search and the division by a segment's length.
 */
#include "engine/animation/Curve.h"

#include "engine/Errors.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    // Negated so that a NaN time, which compares false with everything, is refused along with
    // equal times.
    if (!(keys_[i].time > keys_[i - 1].time)) throw InvalidOperationError("Curve keys must have increasing times");
  }
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue, 0.0F, 0.0F}, {endTime, endValue, 0.0F, 0.0F}});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0F;
  const float start = keys_.front().time;
  const float keySpan = keys_.back().time - start;
  if (wrap_ != WrapMode::Clamp && keySpan > 0 && (time < start || time > keys_.back().time)) {
    // fmod keeps the sign of its first operand, so a time before the first key gives a negative
    // offset, moved up by one period. A PingPong period is there and back: with keys from 0 to 2,
    // time 3 gives offset 3, mirrored to 4 - 3 = 1.
    float offset = std::fmod(time - start, wrap_ == WrapMode::Loop ? keySpan : 2 * keySpan);
    if (offset < 0) offset += wrap_ == WrapMode::Loop ? keySpan : 2 * keySpan;
    if (wrap_ == WrapMode::PingPong && offset > keySpan) offset = (2 * keySpan) - offset;
    time = start + offset;
  }
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
  const CurveKey& b = *next;
  const CurveKey& a = *std::prev(next);
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = (2.0F * s3) - (3.0F * s2) + 1.0F;
  const float h10 = s3 - (2.0F * s2) + s;
  const float h01 = (-2.0F * s3) + (3.0F * s2);
  const float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor span.
  return (h00 * a.value) + (h10 * span * a.outSlope) + (h01 * b.value) + (h11 * span * b.inSlope);
}

}  // namespace engine
