#include "foundation/utils/EngineCancellationTokenSource.h"

#include <memory>

namespace Quarnel::Foundation::Utils {
namespace {
std::unique_ptr<EngineCancellationTokenSource>& GlobalSource() {
  static std::unique_ptr<EngineCancellationTokenSource> globalSource;
  return globalSource;
}
}  // namespace

engine::CancellationToken EngineCancellationTokenSource::GlobalToken() {
  auto& source = GlobalSource();
  if (!source) source = std::make_unique<EngineCancellationTokenSource>();
  return source->Token();
}

void EngineCancellationTokenSource::CancelGlobal() {
  auto& source = GlobalSource();
  if (!source) source = std::make_unique<EngineCancellationTokenSource>();
  source->Cancel();
}

void EngineCancellationTokenSource::ResetGlobal() { GlobalSource().reset(); }

}  // namespace Quarnel::Foundation::Utils
