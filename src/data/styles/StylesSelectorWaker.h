#pragma once
// The loading scene is made before the saves are read, so its style selectors are enabled while there is
// no style manager yet and would never apply a style. This enables them again on the first frame that
// the manager exists, from when on they follow it as any other selector does; then it rests.
#include "core/Director.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Quarnel::Pellion {

class StylesSelectorWaker final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> selectors;

 protected:
  void Update() override {
    if (!Director::Styles()) return;
    for (auto& selector : selectors) {
      if (!selector || !selector->IsActiveAndEnabled()) continue;
      selector->SetEnabled(false);
      selector->SetEnabled(true);
    }
    SetEnabled(false);
  }
};

}  // namespace Quarnel::Pellion
