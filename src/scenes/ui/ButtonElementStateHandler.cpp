#include "scenes/ui/ButtonElementStateHandler.h"

#include "engine/async/Scheduler.h"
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
  if (HasTrigger("Show") && animationEvents) {
    Trigger("Show");
    viewState = ViewState::Showing;
    const engine::CancellationToken action = BeginAction(token);
    while (viewState != ViewState::Shown && !action.IsCancellationRequested()) co_await engine::NextFrame();
    if (!action.IsCancellationRequested()) Notice("shown");
    co_return;
  }
  viewState = ViewState::Shown;
  Notice("shown");
}

engine::Task<> ButtonElementStateHandler::Hide(engine::CancellationToken token) {
  CancelActiveAction();
  Activate();
  Notice("hiding");
  if (HasTrigger("Hide") && animationEvents) {
    Trigger("Hide");
    viewState = ViewState::Hiding;
    const engine::CancellationToken action = BeginAction(token);
    while (viewState != ViewState::Hidden && !action.IsCancellationRequested()) co_await engine::NextFrame();
    Notice("hidden");
    co_return;
  }
  Deactivate();
  viewState = ViewState::Hidden;
  Notice("hidden");
}

void ButtonElementStateHandler::OnAnimationEvent(const std::string& name) {
  if (name == "shown") {
    viewState = ViewState::Shown;
  } else if (name == "hidden") {
    viewState = ViewState::Hidden;
  }
}

}  // namespace Quarnel::Pellion::Scenes::UI
