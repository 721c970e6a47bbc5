#pragma once
// The screens' ordinary buttons click and give a light haptic when pressed (a disabled button gives
// neither: it sends no click). A button whose own handler already answers with a sound or a haptic, as
// the level's undo does, is made without this, or the player would hear two clicks.
#include "engine/ui/Button.h"
#include "engine/ui/kit/Kit.h"

#include <string>

namespace Quarnel::Pellion::Authored {

// Gives `button` the click sound and the light haptic; returns it.
engine::ui::Button& Clicking(engine::ui::Button& button);
// The kit's push button, clicking.
engine::ui::Button& ClickingPushButton(engine::Node& parent, const std::string& name, const std::string& text,
                                       const engine::ui::kit::Theme& theme,
                                       engine::ui::kit::ButtonKind kind = engine::ui::kit::ButtonKind::Primary);

}  // namespace Quarnel::Pellion::Authored
