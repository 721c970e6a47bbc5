#pragma once
// Gives a button its click sound and a light haptic while enabled.
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace Quarnel::Pellion {

class ButtonFeedback final : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  // The button on the same node, found on first use.
  engine::ui::Button* button_ = nullptr;
};

}  // namespace Quarnel::Pellion
