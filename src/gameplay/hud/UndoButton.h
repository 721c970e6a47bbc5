#pragma once
// The undo button: takes back the last step of the running puzzle, with a click and a light haptic, or
// answers a press with nothing to undo by a heavy haptic alone.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace Quarnel::Pellion {

class UndoButton final : public engine::Component {
 public:
  // Taken from this node on first use when not set.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> button;

  void Show();
  bool IsInteractable();
  void SetIsInteractable(bool value);
  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Animator* Animator();
  engine::ui::Button* Button();
};

}  // namespace Quarnel::Pellion
