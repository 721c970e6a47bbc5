/*
 * Ties a button's readiness to its show and hide animations. Show only triggers the animation, and
 * the button accepts input once that animation raises ShowedEvent. Hide blocks input at once and
 * then triggers its own animation.
 */
#include "ui/widgets/SimpleAnimatedButton.h"

#include "engine/scene/Node.h"

namespace Quarnel::Pellion {

// Fills only the pointers still null, so it can be called from each entry point, even before Awake
// has run.
void SimpleAnimatedButton::Find() {
  if (animator_ == nullptr) animator_ = GetNode().GetComponent<engine::Animator>();
  if (button_ == nullptr) button_ = GetNode().GetComponent<engine::ui::Button>();
}

void SimpleAnimatedButton::Awake() {
  Find();
  // The handler holds a reference and tests it, as the event could come after this component is
  // gone.
  engine::Ref<SimpleAnimatedButton> self = this;
  RegisterAnimationEvent(ShowedEvent, [self](const engine::AnimationEvent& /*event*/) {
    if (self && self->button_ != nullptr) self->button_->SetInteractable(true);
  });
}

void SimpleAnimatedButton::OnEnable() {
  Find();
  if (button_ != nullptr) button_->OnClick.Connect(this, &SimpleAnimatedButton::Clicked);
}

void SimpleAnimatedButton::OnDisable() {
  if (button_ != nullptr) button_->OnClick.Disconnect(this, &SimpleAnimatedButton::Clicked);
}

void SimpleAnimatedButton::Show(float /*delay*/) {
  Find();
  if (animator_ != nullptr) animator_->SetTrigger("Show");
}

void SimpleAnimatedButton::Hide() {
  Find();
  if (button_ != nullptr) button_->SetInteractable(false);
  if (animator_ != nullptr) animator_->SetTrigger("Hide");
}

bool SimpleAnimatedButton::IsInteractable() const { return button_ != nullptr && button_->IsInteractable(); }

}  // namespace Quarnel::Pellion
