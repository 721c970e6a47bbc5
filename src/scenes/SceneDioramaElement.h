#pragma once
// One element of a diorama. An Interactive element stands for one level and shows one of three states,
// each drawn by its own list of handlers; Environment elements are decor and always read as Complete.
#include "data/LevelPreset.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "scenes/SceneDioramaTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarnel::Pellion::Scenes {

class SceneDioramaElement : public engine::Component {
 public:
  // Handlers are held weakly: they live on their own nodes, which the scene owns.
  using HandlerList = std::vector<std::weak_ptr<IElementStateHandler>>;

  ~SceneDioramaElement() override;

  // Raised by every SetState of an Interactive element.
  engine::Signal<SceneDioramaElement*, SceneDioramaElementState> OnStateUpdated;

  SceneDioramaElementType Type() const { return elementType; }
  // The stored state for an Interactive element, Complete for any other.
  SceneDioramaElementState State() const;
  // The level of an Interactive element, null for any other.
  std::shared_ptr<const LevelPreset> Level() const;

  // Stores the state at once: activates that state's handlers, deactivates the others and cancels the
  // running transition. Ignored by an element that is not Interactive.
  void SetState(SceneDioramaElementState value);
  // Tells the current state's handlers that they are about to hide, when `next` differs from it.
  void PrepareTransition(SceneDioramaElementState next);
  // Every handler of the current state idles from a random point in [0, maxOffset] of its loop.
  void Idle(float maxOffset);
  // Hides the current state's handlers, shows the new state's, then stores the state (also when cut short
  // by cancellation) and idles from the start of the loop. Nothing happens when the state is unchanged.
  engine::Task<> TransitToState(SceneDioramaElementState next, engine::CancellationToken token);
  // The living handlers of a state; none for a value that is not a state.
  std::vector<std::shared_ptr<IElementStateHandler>> GetHandlersForState(SceneDioramaElementState value) const;

  // Set in the editor.
  SceneDioramaElementType elementType = SceneDioramaElementType::Environment;
  std::shared_ptr<const LevelPreset> level;
  HandlerList incompleteStateHandlers;
  HandlerList nextStateHandlers;
  HandlerList completeStateHandlers;

 protected:
  void OnDestroy() override;

 private:
  static void SetActive(const HandlerList& handlers, bool active);
  void CancelActiveAction();

  std::optional<engine::CancellationTokenSource> activeActionCTS;
  SceneDioramaElementState state = SceneDioramaElementState::Incomplete;
};

}  // namespace Quarnel::Pellion::Scenes
