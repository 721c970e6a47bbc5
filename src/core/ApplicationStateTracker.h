#pragma once
// Reports the application's opening when made, and its going to the background and coming back.
#include "engine/scene/Component.h"

namespace Quarnel::Pellion {

class ApplicationStateTracker final : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnApplicationPaused(bool paused);
};

}  // namespace Quarnel::Pellion
