#pragma once
// The announcement that the scenes are unlocked: the first scene's picture, a copy of the bottom bar's
// Scenes button standing where the real one stands, and the tutorial hand tapping it. A tap on the copy
// opens the Scenes tab.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ui/UIDioramaIcon.h"
#include "ui/menu/ITabAnnouncement.h"
#include "ui/menu/UIBottomBarToggleButton.h"
#include "utils/ui/UIScreen.h"

namespace Quarnel::Pellion::Scenes::UI {

class UISceneUnlockedScreen : public Foundation::UI::UIScreen, public Pellion::UI::ITabAnnouncement {
 public:
  void Show(Pellion::UI::UIBottomBarToggleButton* toggleButton);
  void ShowFor(Pellion::UI::UIBottomBarToggleButton* tabButton) override { Show(tabButton); }
  void Hide();

  // Set in the editor.
  engine::Ref<engine::ui::RectTransform> _root;
  engine::Ref<UIDioramaIcon> _preview;
  engine::Ref<engine::Node> _spinner;

  Pellion::UI::UIBottomBarToggleButton* ToggleButton() const { return _toggleButton.TryGet(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CopyClicked(Pellion::UI::UIBottomBarToggleButton* copy);
  void Unsubscribe();

  engine::Ref<Pellion::UI::UIBottomBarToggleButton> _toggleButton;
  engine::Ref<engine::Node> _hand;
};

}  // namespace Quarnel::Pellion::Scenes::UI
