#pragma once
// The machine's monotonic clock and its local wall clock.
#include "engine/device/Clock.h"

namespace platform {

class SystemClock final : public engine::Clock {
 public:
  double Seconds() const override;
  engine::WallTime Now() const override;
};

}  // namespace platform
