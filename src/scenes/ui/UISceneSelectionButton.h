#pragma once
// One scene's button in the selection scroll: its icon, the number of completed levels that unlocks it,
// its progress, and a visual per state (locked, unlocked, complete). A tap on an unlocked button picks its
// scene; a tap on a locked one tells how many more levels to complete.
#include "data/SceneDioramaDescriptor.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "save/SceneSaveData.h"
#include "scenes/ui/ButtonElementStateHandler.h"
#include "scenes/ui/UIDioramaIcon.h"
#include "utils/ui/UiHelpers.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarnel::Pellion::Scenes::UI {

class UISceneSelectionButton : public engine::Component {
 public:
  using Descriptor = std::shared_ptr<const SceneDioramaDescriptor>;

  engine::Signal<UISceneSelectionButton*, SceneSelectionButtonState> OnStateUpdated;
  engine::Signal<const Descriptor&> OnSelected;

  // Sets the scene and the state without an event, shows the visuals of that state at once.
  void Initialize(Descriptor descriptor, SceneSelectionButtonState state);
  void UpdateProgress();
  bool IsLocked() const;
  bool TrySelect();
  void Deselect();
  void SetState(SceneSelectionButtonState state);
  engine::Task<> TransitToState(SceneSelectionButtonState state, engine::CancellationToken token);
  std::vector<ButtonElementStateHandler*> GetHandlersForState(SceneSelectionButtonState state,
                                                              SceneSelectionButtonState excludeStates) const;

  const Descriptor& SceneDescriptor() const { return sceneDescriptor; }
  SceneSelectionButtonState State() const { return state; }
  bool IsSelected() const { return isSelected; }

  // Set in the editor.
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<UIDioramaIcon> _icon;
  engine::Ref<engine::ui::Label> _requiredLevelLabel;
  std::vector<engine::Ref<ButtonElementStateHandler>> _stateHandlers;
  std::vector<engine::Ref<Foundation::UI::BaseProgressHandler>> _progressHandlers;
  engine::Ref<engine::ui::RectTransform> _rectTransform;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Clicked();
  void CancelActiveAction();

  std::optional<engine::CancellationTokenSource> _activeActionCTS;
  Descriptor sceneDescriptor;
  SceneSelectionButtonState state = SceneSelectionButtonState::Locked;
  bool isSelected = false;
};

}  // namespace Quarnel::Pellion::Scenes::UI
