#pragma once
// The way back to the collection: offers the return interstitial without waiting for it, covers the
// screen with the transition loader and switches once the cover is in place. The switch outlives the
// button, since it unloads the scene that the button stands in.
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
}

namespace Quarnel::Pellion {

namespace UI {
class UIBackgroundLoader;
}

class ReturnButton final : public engine::Component {
 public:
  // Taken from this node on first use when not set.
  engine::Ref<engine::ui::Button> button;

  // Does nothing once the picture is complete: the win belongs to the level-complete screen then.
  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::ui::Button* Button();
  static engine::Task<> EnterCollection(engine::Ref<UI::UIBackgroundLoader> loader);
};

}  // namespace Quarnel::Pellion
