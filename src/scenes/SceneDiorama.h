#pragma once
// The root of one diorama scene. Opening it brings every interactive element to the state it was saved in
// the last time the scene was shown, plays the opening actions the first time, then animates each element
// whose level progress has changed since, one after the other, into its new state (saving each new state),
// and plays the completion actions once when every level of the scene is solved.
#include "data/LevelPreset.h"
#include "data/SceneDioramaDescriptor.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "scenes/SceneDioramaCameraController.h"
#include "scenes/SceneDioramaElement.h"
#include "scenes/SceneDioramaTypes.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace Quarnel::Pellion {
class ScenesSaveData;
}

namespace Quarnel::Pellion::Scenes {

class SceneDiorama : public engine::Component {
 public:
  ~SceneDiorama() override;

  SceneDioramaCameraController* CameraController() const { return cameraController.TryGet(); }
  const std::shared_ptr<const SceneDioramaDescriptor>& Descriptor() const { return descriptor_; }
  const std::vector<std::shared_ptr<const LevelPreset>>& Sequence() const { return sequence; }

  // Binds the scene's descriptor; called by the loader once the scene has loaded.
  void Initialize(std::shared_ptr<const SceneDioramaDescriptor> descriptor);
  // The opening sequence; a new one cancels the running one. Raises engine::InvalidOperationError without
  // a descriptor.
  engine::Task<> Open(engine::CancellationToken token);
  // An opening began and was cut short before its end (the tab closed, say): the elements it had not
  // reached still wait for theirs.
  bool IsOpeningUnfinished() const { return openingUnfinished_; }

  // Whether a tap at this point of the screen (0 to 1 on both axes) hits the element of the level to play
  // now, through the diorama's camera; if so `level` is that level, else null.
  bool IsNextLevelClick(glm::vec2 viewportPos, std::shared_ptr<const LevelPreset>& level) const;
  // Whether the element under `hit` (found on it or its nearest ancestor) is the one of the level to play
  // now; if so `level` is that level, else null.
  bool IsNextLevelElement(const engine::Node* hit, std::shared_ptr<const LevelPreset>& level) const;

  // The levels of the sequence that are complete in the progress save.
  int GetCompleteElementsCount() const;
  // Every level of the sequence is complete; an empty sequence is.
  bool IsComplete() const;

  // The state the element should have now, from the level progress.
  static SceneDioramaElementState NextStateOf(const SceneDioramaElement& element);

  // Set in the editor. The interactive elements are animated in this order.
  engine::Ref<SceneDioramaCameraController> cameraController;
  std::vector<engine::Ref<SceneDioramaElement>> interactiveElements;
  std::vector<engine::Ref<SceneDioramaElement>> environmentElements;
  std::vector<std::weak_ptr<IDioramaActionHandler>> actionHandlers;
  // The scene's levels; the same as the descriptor's sequence.
  std::vector<std::shared_ptr<const LevelPreset>> sequence;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task<> HandleElementsStates(engine::CancellationToken token);
  engine::Task<> CompleteAsyncIfNeeded(engine::CancellationToken token);
  // The handlers that play `action`, each started once with `token`, awaited together.
  engine::Task<> PlayActions(DioramaAction action, engine::CancellationToken token);
  // The elements that Open drives: Interactive ones with a level.
  std::vector<SceneDioramaElement*> DrivenElements() const;
  void OnElementStateUpdated(SceneDioramaElement* element, SceneDioramaElementState state);
  void CancelActiveAction();

  std::optional<engine::CancellationTokenSource> activeActionCTS;
  std::shared_ptr<const SceneDioramaDescriptor> descriptor_;
  bool openingUnfinished_ = false;
};

}  // namespace Quarnel::Pellion::Scenes
