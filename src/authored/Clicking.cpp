/*
 * Adds ButtonFeedback to a button's node and hands the same button back, so that the call can wrap
 * the kit's own maker.
 */
#include "authored/Clicking.h"

#include "core/ButtonFeedback.h"
#include "engine/scene/Node.h"

namespace Quarnel::Pellion::Authored {

engine::ui::Button& Clicking(engine::ui::Button& button) {
  engine::Node& node = button.GetNode();
  // Tested first, so a button passed twice still gets one component.
  if (node.GetComponent<ButtonFeedback>() == nullptr) node.AddComponent<ButtonFeedback>();
  return button;
}

engine::ui::Button& ClickingPushButton(engine::Node& parent, const std::string& name, const std::string& text,
                                       const engine::ui::kit::Theme& theme, engine::ui::kit::ButtonKind kind) {
  return Clicking(engine::ui::kit::PushButton(parent, name, text, theme, kind));
}

}  // namespace Quarnel::Pellion::Authored
