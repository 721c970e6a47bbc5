#pragma once
// The calendar's look: the theme's colours, kept in step with the active style, and its icons.
#include "challenge/cells/ChallengeDay.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/Theme.h"

#include <glm/vec4.hpp>

#include <string>

namespace Quarnel::Pellion::Authored::ChallengeLook {

namespace kit = engine::ui::kit;
using Role = glm::vec4 kit::Theme::*;

const kit::Theme& Theme();
// The star of a day finished later, and the gem of a day finished on its own day.
constexpr glm::vec4 Gold = kit::Hex(0xFFC94D);
constexpr glm::vec4 Gem = kit::Hex(0xFF5A7A);
constexpr glm::vec4 Silver = kit::Hex(0xD5DAEE);
constexpr glm::vec4 Bronze = kit::Hex(0xE09A62);

// The graphic takes `role` of the active style's theme, and follows its changes.
engine::ui::Graphic& Styled(engine::ui::Graphic& graphic, Role role, float alpha = 1);
// A label of the icon face showing `glyph`, `size` canvas units high, centred in a square rectangle.
engine::ui::Label& Icon(engine::Node& parent, const std::string& name, const std::string& glyph, float size,
                        glm::vec4 color);
// A rounded card in `role`.
engine::ui::Image& Card(engine::Node& parent, const std::string& name, Role role, float radius);
// A rectangle anchored at `anchor` of its parent, with its pivot there, `size` large, `offset` away.
engine::ui::RectTransform& Place(engine::Node& node, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

}  // namespace Quarnel::Pellion::Authored::ChallengeLook
