#pragma once
// Re-broadcasts the frame's update to plain objects, in subscription order.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace Quarnel::Foundation::Utils {

class UpdateManager final : public engine::Component {
 public:
  // The one on the persistent node "UpdateManager", made on first use in the run.
  static UpdateManager& Instance();

  engine::Signal<> OnUpdate;

 protected:
  void Update() override { OnUpdate.Emit(); }
};

}  // namespace Quarnel::Foundation::Utils
