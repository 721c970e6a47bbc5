#pragma once
// A screen that announces a newly unlocked tab ("Challenge_Unlocked", "Scene_Unlocked"): the menu makes
// it by id on its first frame and hands it the tab's button, which the screen points at.
#include "ui/menu/UIBottomBarToggleButton.h"

namespace Quarnel::Pellion::UI {

class ITabAnnouncement {
 public:
  virtual ~ITabAnnouncement() = default;
  virtual void ShowFor(UIBottomBarToggleButton* tabButton) = 0;
};

}  // namespace Quarnel::Pellion::UI
