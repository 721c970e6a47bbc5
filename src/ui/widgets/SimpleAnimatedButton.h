#pragma once
// A button that shows and hides through its animator and takes taps only once shown.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"

namespace Quarnel::Pellion {

class SimpleAnimatedButton : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // The name of the show animation's event.
  static constexpr const char* ShowedEvent = "Animator_OnShowed";

  void Show(float delay);
  void Hide();
  bool IsInteractable() const;
  engine::Signal<> OnInteractionComplete;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Find();
  void Clicked() { OnInteractionComplete.Emit(); }

  engine::Animator* animator_ = nullptr;
  engine::ui::Button* button_ = nullptr;
};

}  // namespace Quarnel::Pellion
