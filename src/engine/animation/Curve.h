#pragma once
// A keyed curve evaluated by time: cubic Hermite segments between keys, each key with its own in and out
// slopes. Before the first key it holds the first value and after the last key the last value, so a
// curve whose last key has a flat slope comes to rest there. Easing curves run over the normalised time
// 0 to 1; animation curves run over seconds.
#include <cstddef>
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0.0F;
  float value = 0.0F;
  float inSlope = 0.0F;
  float outSlope = 0.0F;
  bool operator==(const CurveKey&) const = default;
};

// What a curve does past its last key: hold the end value (Clamp), start again (Loop), or run back
// and forth (PingPong). The time before the first key is handled the same way.
enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
 public:
  Curve() = default;
  // Keys in strictly increasing time; throws InvalidOperationError otherwise.
  explicit Curve(std::vector<CurveKey> keys);

  // A straight line between two keys.
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  // Starts and ends with a flat slope.
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 without keys.
  float Evaluate(float time) const;

  WrapMode Wrap() const { return wrap_; }
  Curve& SetWrap(WrapMode wrap) {
    wrap_ = wrap;
    return *this;
  }

  bool Empty() const { return keys_.empty(); }
  std::size_t KeyCount() const { return keys_.size(); }
  const std::vector<CurveKey>& Keys() const { return keys_; }
  // The last key's time; 0 without keys.
  float EndTime() const { return keys_.empty() ? 0.0F : keys_.back().time; }
  float EndValue() const { return keys_.empty() ? 0.0F : keys_.back().value; }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<CurveKey> keys_;
  WrapMode wrap_ = WrapMode::Clamp;
};

}  // namespace engine
