/*
 * Plays the phases of one element visual, by animator where possible and at once otherwise. Show
 * and Hide wait in the base class for the clip's end event, and OnAnimationEvent then sets the
 * final view state.
 */
#include "scenes/SimpleElementStateHandler.h"

#include "engine/scene/Node.h"

namespace Quarnel::Pellion::Scenes {

std::weak_ptr<IElementStateHandler> SimpleElementStateHandler::AsHandler() {
  // The handler interface is not a base of the component, hence the dynamic cast; the weak pointer
  // shares the component's ownership and expires with it.
  return std::dynamic_pointer_cast<IElementStateHandler>(shared_from_this());
}

void SimpleElementStateHandler::Activate() { GetNode().SetActive(true); }

void SimpleElementStateHandler::Deactivate() {
  CancelActiveAction();
  GetNode().SetActive(false);
}

engine::Task<> SimpleElementStateHandler::Show(engine::CancellationToken token) {
  if (!animator) co_return;
  CancelActiveAction();
  Activate();
  Notice("showing");
  if (CanPlay("Show")) {
    viewState = ViewState::Showing;
    // A cancelled show sends no "shown" and leaves the view state at Showing.
    if (co_await PlayUntil("Show", "shown", std::move(token))) Notice("shown");
    co_return;
  }
  viewState = ViewState::Shown;
  Notice("shown");
}

engine::Task<> SimpleElementStateHandler::Hide(engine::CancellationToken token) {
  CancelActiveAction();
  Activate();
  Notice("hiding");
  if (CanPlay("Hide")) {
    viewState = ViewState::Hiding;
    co_await PlayUntil("Hide", "hidden", std::move(token));
    // Announced also after a cancellation; the object stays active.
    Notice("hidden");
    co_return;
  }
  Deactivate();
  viewState = ViewState::Hidden;
  Notice("hidden");
}

void SimpleElementStateHandler::Idle(float offset) {
  CancelActiveAction();
  // Set before the trigger, so the loop starts from this offset. HasFloat is false without an
  // animator, which guards the dereference.
  if (HasFloat("IdleOffset")) animator->SetFloat("IdleOffset", offset);
  Activate();
  if (HasTrigger("Idle")) Trigger("Idle");
  Notice("idle");
  viewState = ViewState::Idling;
}

void SimpleElementStateHandler::PrepareHide() { Notice("preparing_to_hide"); }

void SimpleElementStateHandler::OnAnimationEvent(const std::string& name) {
  if (name == "shown") {
    viewState = ViewState::Shown;
  } else if (name == "hidden") {
    viewState = ViewState::Hidden;
  }
}

}  // namespace Quarnel::Pellion::Scenes
