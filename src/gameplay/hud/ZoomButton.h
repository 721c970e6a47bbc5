#pragma once
// The zoom pair: each press moves the board camera's zoom by `zoomDelta` in or out, counts the press in
// the level's statistics and announces the zoom, also when the camera is already at its limit.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace Quarnel::Pellion {

class ZoomButton final : public engine::Component {
 public:
  // Editor-set fields; `animator` is taken from this node on first use when not set.
  engine::Ref<engine::ui::Button> increaseButton;
  engine::Ref<engine::ui::Button> decreaseButton;
  float zoomDelta = 1;
  engine::Ref<engine::Animator> animator;

  void Show();
  void ResetAnimations();
  void Highlight();
  // True only when both buttons are.
  bool IsInteractable() const;
  void SetIsInteractable(bool value);

  void OnIncrease() { ApplyZoom(zoomDelta); }
  void OnDecrease() { ApplyZoom(-zoomDelta); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Animator* Animator();
  void Trigger(const char* name);
  static void ApplyZoom(float delta);
};

}  // namespace Quarnel::Pellion
