/*
 * Copies the sprites and font colours of a style row into the bottom-bar button that Awake finds
 * beside it, then has the button update its view. HasTarget must be true before a row is applied,
 * as ApplyRow does not test the pointer.
 */
#pragma once
// Gives a bottom-bar button the sprites and label colours of the active style.
#include "data/styles/StyleRows.h"
#include "data/styles/StylesSelector.h"
#include "ui/menu/UIBottomBarToggleButton.h"

#include <vector>

namespace Quarnel::Pellion::UI {

class StylesToggleButtonSelector final : public StylesSelector<ToggleButtonStyleData> {
 public:
  StylesToggleButtonSelector() : StylesSelector(true) {}
  std::vector<ToggleButtonStyleData> styles;
  UIBottomBarToggleButton* targetButton = nullptr;

 protected:
  void Awake() override { targetButton = GetComponent<UIBottomBarToggleButton>(); }
  std::vector<ToggleButtonStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return targetButton != nullptr; }
  void ApplyRow(const ToggleButtonStyleData& row) override {
    targetButton->activeSprite = row.activeSprite;
    targetButton->activeFontColor = row.activeFontColor;
    targetButton->inactiveSprite = row.inactiveSprite;
    targetButton->inactiveFontColor = row.inactiveFontColor;
    // Comes after the four assignments, so the view is not drawn from a mix of two styles.
    targetButton->UpdateView();
  }
};

}  // namespace Quarnel::Pellion::UI
