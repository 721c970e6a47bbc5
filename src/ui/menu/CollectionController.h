#pragma once
// The common base of the collection layouts.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Quarnel::Pellion {

class CollectionController : public engine::Component {
 public:
  // Ends when the level icons of the first screen are ready (or the token is cancelled).
  virtual engine::Task<> WaitRequiredIconsToLoad(engine::CancellationToken token);
};

}  // namespace Quarnel::Pellion
