#include "scenes/DioramaActionHandler.h"

#include "engine/async/Scheduler.h"

namespace Quarnel::Pellion::Scenes {

std::weak_ptr<IDioramaActionHandler> DioramaActionHandler::AsHandler() {
  return std::dynamic_pointer_cast<IDioramaActionHandler>(shared_from_this());
}

engine::Task<> DioramaActionHandler::Open(engine::CancellationToken token) {
  return Play("opening", "open", "Open", ViewState::Opening, ViewState::Open, std::move(token));
}

engine::Task<> DioramaActionHandler::Complete(engine::CancellationToken token) {
  return Play("completing", "complete", "Complete", ViewState::Completing, ViewState::Complete, std::move(token));
}

engine::Task<> DioramaActionHandler::Play(std::string first, std::string closing, std::string trigger,
                                          ViewState running, ViewState done, engine::CancellationToken token) {
  if (!animator) co_return;
  CancelActiveAction();
  Notice(first);
  if (HasTrigger(trigger) && animationEvents) {
    Trigger(trigger);
    viewState = running;
    const engine::CancellationToken action = BeginAction(token);
    while (viewState != done && !action.IsCancellationRequested()) co_await engine::NextFrame();
    if (!action.IsCancellationRequested()) Notice(closing);
    co_return;
  }
  viewState = done;
  Notice(closing);
}

void DioramaActionHandler::OnAnimationEvent(const std::string& name) {
  if (name == "open") {
    viewState = ViewState::Open;
  } else if (name == "complete") {
    viewState = ViewState::Complete;
  }
}

}  // namespace Quarnel::Pellion::Scenes
