#pragma once
// One tab button of the bottom bar: an icon, a label and a dot that shows while its tab is open.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MainMenuTab.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Quarnel::Pellion::UI {

class UIBottomBarToggleButton final : public engine::Component {
 public:
  // Raised with the button itself when it is clicked.
  engine::Signal<UIBottomBarToggleButton*> OnClick;

  engine::Ref<engine::ui::Button> button;
  // The icon; with no sprite for a state it is not drawn in that state.
  engine::Ref<engine::ui::Image> image;
  // The icon's glyph, tinted with the label's colour.
  engine::Ref<engine::ui::Label> glyph;
  engine::Ref<engine::Node> dot;
  engine::Ref<engine::ui::Label> label;
  MainMenuTab tab = MainMenuTab::None;
  bool updateFonts = false;
  std::shared_ptr<engine::ui::Sprite> activeSprite;
  std::optional<std::string> activeFont;
  glm::vec4 activeFontColor{1};
  std::shared_ptr<engine::ui::Sprite> inactiveSprite;
  std::optional<std::string> inactiveFont;
  glm::vec4 inactiveFontColor{1};

  MainMenuTab Tab() const { return tab; }
  bool IsActive() const { return isActive; }
  void SetActive(bool active);
  void UpdateView();
  engine::ui::RectTransform* RectTransform() const { return rectTransform; }
  // Where the announcement screens put their hand.
  glm::vec2 GetIconLocalPosition() const;

 protected:
  void Awake() override { rectTransform = &engine::ui::RectTransform::Of(GetNode()); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonClick();
  engine::ui::RectTransform* rectTransform = nullptr;
  bool isActive = false;
};

}  // namespace Quarnel::Pellion::UI
