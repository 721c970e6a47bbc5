#pragma once
// The pieces that the main menu's layouts share: colours that follow the style, icon glyphs, localized
// words and anchoring in one call.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/kit/Theme.h"
#include "utils/ui/UiHelpers.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Quarnel::Pellion::Authored::MenuParts {

// The widest that the menu's column of cards and its bar grow: the canvas width of a 9:16 phone. A
// tablet shows them centred in the sky rather than drawn out across it.
constexpr float kColumnWidth = 1215;
// Holds `node` to the column's width, centred in the span its anchors give it.
void ColumnWidth(engine::Node& node);

enum class Tone : std::uint8_t { Background, Card, CardRaised, Line, Text, TextMuted, Accent, OnAccent, Scrim };

const engine::ui::kit::Theme& Night();
glm::vec4 ToneOf(const engine::ui::kit::Theme& theme, Tone tone);
// Colours the graphic in the active style's tone, following style changes; `alpha` scales it.
void Styled(engine::ui::Graphic& graphic, Tone tone, float alpha = 1);
// A colour on `node` that holds the active style's tone and tells its listeners when the style changes,
// for a control that colours a graphic by its own state too.
Foundation::UI::ReactiveColorContainer& StyledColor(engine::Node& node, Tone tone);

// Sets anchors, pivot, position and size at once.
engine::ui::RectTransform& Place(engine::Node& node, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                 glm::vec2 position, glm::vec2 size);
engine::Node& Group(engine::Node& parent, const std::string& name);
// A rounded card of the tone; a raycast target only when asked.
engine::ui::Image& Card(engine::Node& parent, const std::string& name, Tone tone, float radius, bool raycast = false);
// A Material icon by its ligature name.
// With `followStyle` false the colour is left to the caller (a control that colours it by state).
engine::ui::Label& Glyph(engine::Node& parent, const std::string& name, const std::string& icon, float size, Tone tone,
                         bool followStyle = true);
// A label whose text is the localization of `id` (the English text until it answers).
engine::ui::Label& Words(engine::Node& parent, const std::string& name, const std::string& id,
                         const std::string& english, float size, bool bold, Tone tone, bool followStyle = true);
// A vertical list that scrolls inside `parent`: a viewport that takes drags anywhere in it and masks
// what lies outside, over a column whose height fits its children.
struct ScrollList {
  engine::Node& viewport;
  engine::Node& content;
  engine::ui::ScrollView& scroll;
};
ScrollList VerticalScrollList(engine::Node& parent, const std::string& name, float spacing,
                              engine::ui::Padding padding);
// Presses answer at once: a slight tint and scale, eased back on release, a click and a light haptic.
engine::ui::Button& Pressable(engine::Node& node, engine::ui::Graphic* target);

}  // namespace Quarnel::Pellion::Authored::MenuParts
