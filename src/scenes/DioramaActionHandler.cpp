/*
 * Runs the opening and the completion through one coroutine, Play, which differs only in its
 * notices, trigger and view states. On the animated path the final state comes from
 * OnAnimationEvent; otherwise Play sets it itself.
 */
#include "scenes/DioramaActionHandler.h"

namespace Quarnel::Pellion::Scenes {

// The handler must be owned by a shared_ptr, or shared_from_this() throws.
std::weak_ptr<IDioramaActionHandler> DioramaActionHandler::AsHandler() {
  return std::dynamic_pointer_cast<IDioramaActionHandler>(shared_from_this());
}

engine::Task<> DioramaActionHandler::Open(engine::CancellationToken token) {
  return Play("opening", "open", "Open", ViewState::Opening, ViewState::Open, std::move(token));
}

engine::Task<> DioramaActionHandler::Complete(engine::CancellationToken token) {
  return Play("completing", "complete", "Complete", ViewState::Completing, ViewState::Complete, std::move(token));
}

// The strings are taken by value so that the coroutine frame owns them across the co_await.
engine::Task<> DioramaActionHandler::Play(std::string first, std::string closing, std::string trigger,
                                          ViewState running, ViewState done, engine::CancellationToken token) {
  if (!animator) co_return;
  CancelActiveAction();
  Notice(first);
  if (CanPlay(trigger)) {
    viewState = running;
    if (co_await PlayUntil(trigger, closing, std::move(token))) Notice(closing);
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
