/*
 * Switches an element's visuals from one state to another, with animation through TransitToState
 * or at once through SetState. The animated way ends in the immediate one, so the stored state,
 * the active handlers and the signal change in one place. Both share a single cancellation source,
 * and starting either cancels the transition under way.
 */
#include "scenes/SceneDioramaElement.h"

#include "utils/helpers/Helpers.h"

#include <algorithm>
#include <random>

namespace Quarnel::Pellion::Scenes {
namespace {

// A cut-short animation is no failure here: the state is stored all the same.
engine::Task<> AwaitAll(std::vector<engine::Task<>> tasks) {
  try {
    // Only CancelledError stops here; another exception passes on to TransitToState, which then
    // never reaches SetState.
    co_await engine::WhenAll(std::move(tasks));
  } catch (const engine::CancelledError&) {
  }
}

}  // namespace

SceneDioramaElement::~SceneDioramaElement() = default;

SceneDioramaElementState SceneDioramaElement::State() const {
  return elementType == SceneDioramaElementType::Interactive ? state : SceneDioramaElementState::Complete;
}

std::shared_ptr<const LevelPreset> SceneDioramaElement::Level() const {
  return elementType == SceneDioramaElementType::Interactive ? level : nullptr;
}

void SceneDioramaElement::SetActive(const HandlerList& handlers, bool active) {
  for (const auto& weak : handlers) {
    // A handler whose node is gone fails to lock and is skipped; its entry stays in the list.
    const auto handler = weak.lock();
    if (!handler) continue;
    if (active) {
      handler->Activate();
    } else {
      handler->Deactivate();
    }
  }
}

void SceneDioramaElement::CancelActiveAction() {
  if (!activeActionCTS) return;
  // Cancel comes before Dispose so that holders of the token see the request; the reset makes a
  // second call do nothing.
  activeActionCTS->Cancel();
  activeActionCTS->Dispose();
  activeActionCTS.reset();
}

void SceneDioramaElement::SetState(SceneDioramaElementState value) {
  if (elementType != SceneDioramaElementType::Interactive) return;
  CancelActiveAction();
  // Stored before the signal is emitted, so a listener that asks State gets the new value. A value
  // outside the three cases is stored and reported too, but leaves the handlers as they are.
  state = value;
  switch (value) {
    case SceneDioramaElementState::Complete:
      // The calls run in order, so a handler should stand in one list only: one in both the Next
      // and Complete lists would end up inactive in state Next.
      SetActive(incompleteStateHandlers, false);
      SetActive(nextStateHandlers, false);
      SetActive(completeStateHandlers, true);
      break;
    case SceneDioramaElementState::Next:
      SetActive(incompleteStateHandlers, false);
      SetActive(nextStateHandlers, true);
      SetActive(completeStateHandlers, false);
      break;
    case SceneDioramaElementState::Incomplete:
      SetActive(incompleteStateHandlers, true);
      SetActive(nextStateHandlers, false);
      SetActive(completeStateHandlers, false);
      break;
  }
  OnStateUpdated.Emit(this, value);
}

void SceneDioramaElement::PrepareTransition(SceneDioramaElementState next) {
  if (elementType != SceneDioramaElementType::Interactive || state == next) return;
  for (const auto& handler : GetHandlersForState(state)) handler->PrepareHide();
}

void SceneDioramaElement::Idle(float maxOffset) {
  maxOffset = std::clamp(maxOffset, 0.0F, 1.0F);
  std::uniform_real_distribution<float> unit(0.0F, 1.0F);
  for (const auto& handler : GetHandlersForState(State())) {
    // Each handler draws its own number, which keeps their loops out of step: with maxOffset 0.5,
    // a draw of 0.6 gives offset 0.3.
    handler->Idle(maxOffset * unit(Foundation::Utils::GlobalRandom::Generator()));
  }
}

std::vector<std::shared_ptr<IElementStateHandler>> SceneDioramaElement::GetHandlersForState(
    SceneDioramaElementState value) const {
  const HandlerList* list = nullptr;
  switch (value) {
    case SceneDioramaElementState::Incomplete:
      list = &incompleteStateHandlers;
      break;
    case SceneDioramaElementState::Next:
      list = &nextStateHandlers;
      break;
    case SceneDioramaElementState::Complete:
      list = &completeStateHandlers;
      break;
  }
  std::vector<std::shared_ptr<IElementStateHandler>> handlers;
  if (list == nullptr) return handlers;
  for (const auto& weak : *list) {
    if (auto handler = weak.lock()) handlers.push_back(std::move(handler));
  }
  return handlers;
}

engine::Task<> SceneDioramaElement::TransitToState(SceneDioramaElementState next, engine::CancellationToken token) {
  if (elementType != SceneDioramaElementType::Interactive || state == next) co_return;
  // The locked pointers live in the coroutine frame and keep both sets of handlers alive across
  // the waits.
  const auto oldHandlers = GetHandlersForState(state);
  const auto newHandlers = GetHandlersForState(next);

  CancelActiveAction();
  activeActionCTS.emplace(engine::CancellationTokenSource::CreateLinked({token, DestroyToken()}));
  const engine::CancellationToken actionToken = activeActionCTS->Token();

  std::vector<engine::Task<>> hides;
  hides.reserve(oldHandlers.size());
  for (const auto& handler : oldHandlers) hides.push_back(handler->Hide(actionToken));
  // A token that is already cancelled skips both waits and the shows, and goes straight on to
  // storing the state.
  if (!actionToken.IsCancellationRequested()) {
    co_await AwaitAll(std::move(hides));
    std::vector<engine::Task<>> shows;
    shows.reserve(newHandlers.size());
    for (const auto& handler : newHandlers) shows.push_back(handler->Show(actionToken));
    if (!actionToken.IsCancellationRequested()) co_await AwaitAll(std::move(shows));
  }

  // A destroyed element has nothing left to draw or to report.
  if (!IsAlive()) co_return;
  // Deactivates the old handlers, which an animated Hide leaves active, and activates the new
  // ones, even those whose Show returned at once for lack of an animator. Idle must follow, since
  // it picks its handlers by the stored state.
  SetState(next);
  Idle(0.0F);
}

void SceneDioramaElement::OnDestroy() {
  CancelActiveAction();
  OnStateUpdated.Clear();
}

}  // namespace Quarnel::Pellion::Scenes
