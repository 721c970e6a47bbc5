#pragma once
// A cancellation source, and the one global token that bounds the application's own long-running work.
// Nothing in the game cancels the global source; it belongs to one run of the engine (ResetGlobal).
#include "engine/async/Cancellation.h"

namespace Quarnel::Foundation::Utils {

class EngineCancellationTokenSource : public engine::CancellationTokenSource {
 public:
  using engine::CancellationTokenSource::CancellationTokenSource;

  // The global source's token; the source is made on first use.
  static engine::CancellationToken GlobalToken();
  // Cancels the global source (the end of a run).
  static void CancelGlobal();
  // Drops the global source; the next GlobalToken makes a new one.
  static void ResetGlobal();
};

}  // namespace Quarnel::Foundation::Utils
