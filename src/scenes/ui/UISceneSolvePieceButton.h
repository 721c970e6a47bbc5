#pragma once
// The button under the diorama that starts the scene's next level, with a label for a level not begun and
// one for a level in progress. Its animator ("Show", "Hide", "Pressed", "Unpressed"; events "shown",
// "hiding", "hidden") brings it in and out; it takes presses only once it has shown. A finger that
// leaves the button unpresses it: no click follows, even when it comes back before lifting.
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "utils/helpers/Helpers.h"

class UISceneSolvePieceButton : public engine::Component, public engine::ui::PointerReceiver {
 public:
  enum class ViewState { None = 0, Pressed = 1, Showing = 2, Hiding = 3, Shown = 4, Hidden = 5 };

  engine::Signal<> OnClick;

  void Show();
  void Hide(bool isImmediately);
  void SetInProgressState();
  void SetDefaultState();
  // Points the tutorial hand at the button and taps it.
  void ShowTutorial();
  engine::Task<> WaitForShow(engine::CancellationToken token);
  engine::Task<> WaitForHide(engine::CancellationToken token);
  ViewState GetViewState() const { return _state; }
  bool IsInteractable() const { return _isInteractable; }

  std::uint8_t PointerKinds() const override;
  void OnPointerDown(const engine::ui::PointerEvent& e) override;
  void OnPointerUp(const engine::ui::PointerEvent& e) override;
  void OnPointerMove(const engine::ui::PointerEvent& e) override;

  // Set in the editor.
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Quarnel::Foundation::Utils::AnimationEventNotifier> _animationNotifier;
  engine::Ref<engine::ui::Label> _defaultLabel;
  engine::Ref<engine::ui::Label> _inProgressLabel;
  // The tutorial hand while one points at the button.
  engine::Ref<engine::Node> _hand;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Trigger(const std::string& trigger) const;
  void ResetTriggers() const;
  void SetAlpha(float alpha) const;
  void DestroyHand();
  void HandShown();
  void OnAnimationEvent(const std::string& name);
  void Exit();
  bool Covers(glm::vec2 screenPosition) const;

  bool _isInteractable = true;
  ViewState _state = ViewState::None;
};
