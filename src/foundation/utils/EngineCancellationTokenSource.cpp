/*
 * Keeps one cancellation source per engine run, or one for the process outside a run, created
 * lazily by whichever of the token getter and the cancel call comes first.
 */
#include "foundation/utils/EngineCancellationTokenSource.h"

#include "foundation/utils/RunScoped.h"

#include <memory>

namespace Quarnel::Foundation::Utils {
namespace {
struct GlobalSlot {
  std::unique_ptr<EngineCancellationTokenSource> globalSource;
};
std::unique_ptr<EngineCancellationTokenSource>& GlobalSource() { return RunScoped<GlobalSlot>().globalSource; }
}  // namespace

engine::CancellationToken EngineCancellationTokenSource::GlobalToken() {
  auto& source = GlobalSource();
  if (!source) source = std::make_unique<EngineCancellationTokenSource>();
  return source->Token();
}

void EngineCancellationTokenSource::CancelGlobal() {
  auto& source = GlobalSource();
  // Made even if only to be cancelled, so a token requested afterwards is already cancelled until
  // ResetGlobal.
  if (!source) source = std::make_unique<EngineCancellationTokenSource>();
  source->Cancel();
}

void EngineCancellationTokenSource::ResetGlobal() { GlobalSource().reset(); }

}  // namespace Quarnel::Foundation::Utils
