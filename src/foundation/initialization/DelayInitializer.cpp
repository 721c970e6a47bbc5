#include "foundation/initialization/DelayInitializer.h"

#include "engine/async/Scheduler.h"
#include "foundation/utils/EngineCancellationTokenSource.h"

#include <cmath>
#include <utility>

namespace Quarnel::Foundation {
namespace {
engine::Task<> Wait(long long milliseconds, engine::CancellationToken token) {
  co_await engine::DelayMilliseconds(milliseconds, std::move(token));
}
}  // namespace

long long DelayInitializer::DelayMilliseconds() const {
  // The default rounding mode sends a half to the even neighbour.
  return std::llrint(static_cast<double>(delay_) * 1000.0);
}

engine::Task<> DelayInitializer::Initialize() {
  return Wait(DelayMilliseconds(), Utils::EngineCancellationTokenSource::GlobalToken());
}

}  // namespace Quarnel::Foundation
