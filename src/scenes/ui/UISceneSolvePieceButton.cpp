/*
 * Drives the button as a small state machine shared between code and animation. Show and Hide set
 * the passing states and fire triggers; the animation's events then move the state to Shown or
 * Hidden and switch the taking of presses on and off. WaitForShow and WaitForHide poll that state,
 * so they depend on the clips sending their events, except after an immediate hide, which sets
 * everything itself. A press goes from Shown to Pressed and back, and clicks only if the finger is
 * lifted while still on the button.
 */
#include "scenes/ui/UISceneSolvePieceButton.h"

#include "authored/TutorialTemplates.h"
#include "core/Director.h"
#include "core/SoundKeys.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tutorial/TutorialHand.h"

using Quarnel::Foundation::Utils::AnimatorExtensions;

namespace {

// The content's hand, else the tutorial's authored one.
std::string HandTemplate() {
  // An empty address in the settings counts as none, just like absent content.
  const auto content = Quarnel::Pellion::Director::Content();
  const std::string address = content ? content->Settings().tutorialHandTemplate : std::string();
  return address.empty() ? Quarnel::Pellion::Authored::TutorialTemplateAddresses::Hand : address;
}

}  // namespace

void UISceneSolvePieceButton::OnEnable() {
  if (auto* notifier = _animationNotifier.TryGet())
    notifier->OnEvent.Connect(this, &UISceneSolvePieceButton::OnAnimationEvent);
}

void UISceneSolvePieceButton::OnDisable() {
  if (auto* notifier = _animationNotifier.TryGet()) {
    notifier->OnEvent.Disconnect(this, &UISceneSolvePieceButton::OnAnimationEvent);
  }
}

void UISceneSolvePieceButton::ResetTriggers() const {
  if (auto* animator = _animator.TryGet()) AnimatorExtensions::ResetAllTriggers(*animator);
}

void UISceneSolvePieceButton::Trigger(const std::string& trigger) const {
  auto* animator = _animator.TryGet();
  // An animator without this trigger is left as it is, with its pending triggers untouched.
  if (animator == nullptr || !AnimatorExtensions::HasParameter(*animator, trigger, engine::ParameterKind::Trigger))
    return;
  // Clears triggers not yet used, so that an earlier "Show" cannot fire after a later "Hide".
  AnimatorExtensions::ResetAllTriggers(*animator);
  animator->SetTrigger(trigger);
}

void UISceneSolvePieceButton::SetAlpha(float alpha) const {
  if (auto* group = _canvasGroup.TryGet()) group->SetAlpha(alpha);
}

void UISceneSolvePieceButton::DestroyHand() {
  if (auto* hand = _hand.TryGet()) engine::Destroy(hand);
  _hand = nullptr;
}

void UISceneSolvePieceButton::Show() {
  // A repeated call must not start the clip again. Coming from Hiding is allowed and turns the
  // button back.
  if (_state == ViewState::Showing || _state == ViewState::Shown) return;
  // A hand left from an earlier showing would otherwise point at the button before the tutorial
  // asks for it.
  DestroyHand();
  _state = ViewState::Showing;
  SetAlpha(1);
  Trigger("Show");
}

void UISceneSolvePieceButton::Hide(bool isImmediately) {
  if (_state == ViewState::Hiding || _state == ViewState::Hidden) return;
  if (isImmediately) {
    _state = ViewState::Hidden;
    // Hidden at once means out of reach at once: an invisible button must not take a press.
    _isInteractable = false;
    SetAlpha(0);
    // A trigger still pending could bring the button back after it was hidden.
    ResetTriggers();
    DestroyHand();
    return;
  }
  // Only the start of hiding: presses end with the "hiding" event, and the state becomes Hidden
  // with "hidden".
  _state = ViewState::Hiding;
  Trigger("Hide");
}

void UISceneSolvePieceButton::SetInProgressState() {
  if (auto* label = _inProgressLabel.TryGet()) label->GetNode().SetActive(true);
  if (auto* label = _defaultLabel.TryGet()) label->GetNode().SetActive(false);
}

void UISceneSolvePieceButton::SetDefaultState() {
  if (auto* label = _inProgressLabel.TryGet()) label->GetNode().SetActive(false);
  if (auto* label = _defaultLabel.TryGet()) label->GetNode().SetActive(true);
}

void UISceneSolvePieceButton::ShowTutorial() {
  // Keeps at most one hand, so a second call replaces the first.
  DestroyHand();
  engine::Node* parent = GetNode().Parent();
  // No hand is drawn while the run has no hand template.
  if (parent == nullptr || !engine::Templates::Contains(HandTemplate())) return;
  engine::Node* node = engine::Templates::Instantiate(HandTemplate(), parent);
  auto* hand = node != nullptr ? node->GetComponent<Quarnel::Pellion::TutorialHand>() : nullptr;
  if (hand == nullptr) return;
  _hand = node;
  hand->SetTargetsLayer(Quarnel::Pellion::TutorialTargetsLayer::UI);
  // From below the button's words, leaving them in sight.
  hand->PointAt(GetNode());
  // Connected before Show, so the event cannot be missed if it comes at once.
  hand->OnShown.Connect(this, &UISceneSolvePieceButton::HandShown);
  hand->Show();
}

void UISceneSolvePieceButton::HandShown() {
  // Looked up again, as the hand may have been destroyed between its showing and this event.
  if (auto* node = _hand.TryGet()) {
    if (auto* hand = node->GetComponent<Quarnel::Pellion::TutorialHand>()) hand->Tap();
  }
}

// Also returns when cancelled, without throwing, so the caller must check its token before it
// takes the button as shown. A pressed button does not count as shown until it is released.
engine::Task<> UISceneSolvePieceButton::WaitForShow(engine::CancellationToken token) {
  while (_state != ViewState::Shown && !token.IsCancellationRequested()) co_await engine::NextFrame();
}

// Ends on cancellation too, whatever the state is by then.
engine::Task<> UISceneSolvePieceButton::WaitForHide(engine::CancellationToken token) {
  while (_state != ViewState::Hidden && !token.IsCancellationRequested()) co_await engine::NextFrame();
}

// Asks for no pointer events while presses are not taken.
std::uint8_t UISceneSolvePieceButton::PointerKinds() const { return _isInteractable ? engine::ui::kPointerDown : 0; }

void UISceneSolvePieceButton::OnPointerDown(const engine::ui::PointerEvent& /*e*/) {
  if (!_isInteractable || _state == ViewState::Pressed) return;
  _state = ViewState::Pressed;
  Trigger("Pressed");
}

void UISceneSolvePieceButton::OnPointerUp(const engine::ui::PointerEvent& e) {
  // Once the finger has left, Exit has set the state to Shown, so the later lift stops here and
  // gives no click.
  if (_state != ViewState::Pressed) return;
  // A finger lifted off the button left it first: no click.
  if (!Covers(e.position)) {
    Exit();
    return;
  }
  // The state is restored before OnClick is raised, so a listener that hides the button finds it
  // Shown and its change is not overwritten.
  _state = ViewState::Shown;
  Trigger("Unpressed");
  // It clicks as the screens' other buttons do; it has no engine button for their feedback to hear.
  if (const auto sounds = Quarnel::Pellion::Director::Sounds()) sounds->PlaySound(Quarnel::Pellion::SoundKeys::Click);
  Quarnel::Pellion::VibrationManager::Play(Quarnel::Pellion::VibrationType::Light);
  OnClick.Emit();
}

void UISceneSolvePieceButton::OnPointerMove(const engine::ui::PointerEvent& e) {
  // Checked on each move while pressed, so the button comes up as soon as the finger leaves it.
  if (_state == ViewState::Pressed && !Covers(e.position)) Exit();
}

bool UISceneSolvePieceButton::Covers(glm::vec2 screenPosition) const {
  const auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
  const auto area = rect != nullptr ? engine::ui::UiSystem::Current().ScreenRect(*rect) : std::nullopt;
  // Without a known screen rectangle the point counts as inside, so the press is kept and not
  // dropped.
  return !area || area->Contains(screenPosition);
}

void UISceneSolvePieceButton::Exit() {
  if (_state != ViewState::Pressed) return;
  _state = ViewState::Shown;
  Trigger("Unpressed");
}

// The names come from the animation. Only "shown" makes the button take presses again after a
// hide, so a showing without that event leaves it out of reach.
void UISceneSolvePieceButton::OnAnimationEvent(const std::string& name) {
  if (name == "shown") {
    _isInteractable = true;
    _state = ViewState::Shown;
  } else if (name == "hiding") {
    // The state is left alone, as Hide has already set it to Hiding.
    _isInteractable = false;
  } else if (name == "hidden") {
    _state = ViewState::Hidden;
    // The hand stays during the hiding animation and goes when it ends.
    DestroyHand();
  }
}
