/*
 * Turns device clock readings into real and scaled frame steps.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Time& Time::Current() { return Engine::Current().GetTime(); }

void Time::BeginFrame(double realNow) {
  // A 2 s stall counts as 1/3 s, and a clock that went back as 0.
  unscaledDelta_ = started_ ? std::clamp(realNow - realNow_, 0.0, MaximumDelta) : 0.0;
  started_ = true;
  realNow_ = realNow;
  delta_ = unscaledDelta_ * timeScale_;
  elapsed_ += delta_;
  ++frameCount_;
}

}  // namespace engine
