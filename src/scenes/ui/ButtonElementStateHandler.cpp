/*
 * Shows and hides one button visual, waiting for the clip's end event when it can be played and
 * switching the node at once when it cannot.
 */
#include "scenes/ui/ButtonElementStateHandler.h"

#include "engine/scene/Node.h"

namespace Quarnel::Pellion::Scenes::UI {

void ButtonElementStateHandler::Activate() { GetNode().SetActive(true); }

void ButtonElementStateHandler::Deactivate() {
  CancelActiveAction();
  GetNode().SetActive(false);
}

engine::Task<> ButtonElementStateHandler::Show(engine::CancellationToken token) {
  CancelActiveAction();
  Activate();
  Notice("showing");
  if (CanPlay("Show")) {
    viewState = ViewState::Showing;
    if (co_await PlayUntil("Show", "shown", std::move(token))) Notice("shown");
    co_return;
  }
  viewState = ViewState::Shown;
  Notice("shown");
}

engine::Task<> ButtonElementStateHandler::Hide(engine::CancellationToken token) {
  CancelActiveAction();
  Activate();
  Notice("hiding");
  if (CanPlay("Hide")) {
    viewState = ViewState::Hiding;
    // The result is ignored, so "hidden" is announced after a cancelled hide too. The node stays
    // active on this path; only the immediate path below deactivates it.
    co_await PlayUntil("Hide", "hidden", std::move(token));
    Notice("hidden");
    co_return;
  }
  Deactivate();
  viewState = ViewState::Hidden;
  Notice("hidden");
}

void ButtonElementStateHandler::OnAnimationEvent(const std::string& name) {
  if (name == "shown") {
    // On the animated path only the clip event sets this, so a cancelled show stays at Showing.
    viewState = ViewState::Shown;
  } else if (name == "hidden") {
    viewState = ViewState::Hidden;
  }
}

}  // namespace Quarnel::Pellion::Scenes::UI
