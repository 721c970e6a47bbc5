#pragma once
// Static state of the framework belongs to one run of the engine: inside a run it lives in the run's
// state and is dropped with it; outside any run (tests of plain objects) one process-wide value serves.
#include "engine/scene/RunStatic.h"

namespace Quarnel::Foundation::Utils {

template <class T>
T& RunScoped() {
  if (auto* run = engine::RunState::TryCurrent()) return run->Get<T>();
  static T outside;
  return outside;
}

}  // namespace Quarnel::Foundation::Utils
