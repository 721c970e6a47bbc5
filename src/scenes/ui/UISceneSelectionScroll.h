#pragma once
// The row of scene buttons of the scenes tab, one per listed scene in the catalogue's order. The selected
// scene's button shows at full size. Opening it animates every button from its saved state to its actual
// one (an unlock or a completion is shown once) and saves the new state.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ui/UISceneSelectionButton.h"

#include <optional>
#include <vector>

namespace Quarnel::Pellion::Scenes::UI {

class UISceneSelectionScroll : public engine::Component {
 public:
  using Descriptor = UISceneSelectionButton::Descriptor;

  engine::Signal<const Descriptor&> OnSceneSelected;

  Descriptor SelectedDescriptor() const;
  bool IsInteractable() const;
  void SetInteractable(bool value);
  void Populate();
  void SelectDescriptor(const Descriptor& descriptor);
  engine::Task<> Open(engine::CancellationToken token);
  // An opening runs and has not been cancelled.
  bool IsOpening() const;
  // What the button should show now: locked below its required level, complete once every level is.
  static SceneSelectionButtonState GetActualStateForButton(const UISceneSelectionButton& button);

  const std::vector<engine::Ref<UISceneSelectionButton>>& Buttons() const { return _buttons; }
  bool IsPopulated() const { return _isPopulated; }

  // Set in the editor.
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::ScrollView> _scroll;
  engine::Template _buttonTemplate;
  engine::Ref<engine::ui::RectTransform> _rectTransform;

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> OpenButtons(engine::CancellationToken token);
  void ButtonSelected(const Descriptor& descriptor);
  void ButtonStateUpdated(UISceneSelectionButton* button, SceneSelectionButtonState state);
  void CancelActiveAction();

  std::vector<engine::Ref<UISceneSelectionButton>> _buttons;
  engine::Ref<UISceneSelectionButton> _selectedButton;
  std::optional<engine::CancellationTokenSource> _activeActionCTS;
  bool _isPopulated = false;
  bool _opening = false;
};

}  // namespace Quarnel::Pellion::Scenes::UI
