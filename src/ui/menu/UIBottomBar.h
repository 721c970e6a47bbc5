#pragma once
// The bar of tab buttons at the foot of the main menu. It opens one tab at a time, refuses a tab that
// is still locked (telling the player how many levels are left), and can be blocked by the events of
// its notifiers while something else holds the screen.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menu/MainMenuTab.h"
#include "ui/menu/UIBottomBarToggleButton.h"
#include "utils/helpers/Helpers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

class UIBottomBar final : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  std::vector<engine::Ref<UIMainMenuTab>> _tabs;
  std::vector<engine::Ref<UIBottomBarToggleButton>> _toggles;
  std::vector<engine::Ref<Foundation::Utils::EventNotifier>> _notifiers;

  UIMainMenuTab* CurrentTab() const { return currentTab_.TryGet(); }
  MainMenuTab CurrentTabType() const;

  // Ends at once when the tab is open already or locked; otherwise closes every tab and opens this one.
  engine::Task<> OpenTab(MainMenuTab tabType, engine::CancellationToken token);
  // True when the tab may open; otherwise shows how many levels are left and answers false.
  bool CheckAvailability(MainMenuTab tab);

  UIBottomBarToggleButton* GetToggleButton(MainMenuTab tab) const;
  UIMainMenuTab* GetTab(MainMenuTab tab) const;
  void ShowToggle(MainMenuTab tab);
  void HideToggle(MainMenuTab tab);
  void Preload(MainMenuTab tab);
  void SetInteractable(bool interactable);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnToggleClick(UIBottomBarToggleButton* toggle);
  void OnNotifierEvent(const std::string& eventName);
  engine::Task<> OpenTabInternal(UIMainMenuTab* tab, engine::CancellationToken token);

  std::map<MainMenuTab, engine::Ref<UIMainMenuTab>> _tabTypeToTab;
  std::map<MainMenuTab, engine::Ref<UIBottomBarToggleButton>> _tabTypeToToggle;
  std::unique_ptr<engine::CancellationTokenSource> _objectCTS;
  std::unique_ptr<engine::CancellationTokenSource> _activeActionCTS;
  engine::Ref<UIMainMenuTab> currentTab_;
};

}  // namespace Quarnel::Pellion::UI
