#pragma once
// Waits `delay` seconds (in whole milliseconds, a half rounded to even); ends early with a cancellation
// when the global token is cancelled.
#include "foundation/initialization/IInitializer.h"

namespace Quarnel::Foundation {

class DelayInitializer final : public ScriptableInitializer {
 public:
  DelayInitializer() = default;
  explicit DelayInitializer(float delay) : delay_(delay) {}

  engine::Task<> Initialize() override;
  float Delay() const { return delay_; }
  long long DelayMilliseconds() const;

 private:
  float delay_ = 1.0F;
};

}  // namespace Quarnel::Foundation
