#pragma once
// Builders for the common pieces of a screen, so that a screen's code reads like its layout:
//
//   Node& card = kit::Panel(root, "Card", theme);
//   kit::Column(card, theme);
//   kit::Text(card, "Title", "Settings", theme, kit::TextRole::Title);
//   kit::PushButton(card, "Close", "Close", theme).OnClick.Connect(this, &Settings::Close);
//
// Every builder makes a named child of `parent` with a RectTransform and returns its main component.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Theme.h"

#include <memory>
#include <string>

namespace engine::ui::kit {

enum class TextRole : std::uint8_t { Title, Body, Caption, Button };
enum class ButtonKind : std::uint8_t { Primary, Secondary };

// A white rounded square of the given corner radius (canvas units), sliced so that the corners keep
// their size; one per radius in a run.
std::shared_ptr<Sprite> RoundedSprite(float radius);
// The outline of RoundedSprite: a white stroke (canvas units) inside the edge of a rounded rectangle of
// that corner radius, open in the middle and sliced the same way; one per pair in a run.
std::shared_ptr<Sprite> RingSprite(float radius, float stroke);

// A rectangle stretched over its parent with a margin on every side.
RectTransform& Fill(Node& parent, const std::string& name, float margin = 0);
// A rounded card in the theme's card colour.
Image& Panel(Node& parent, const std::string& name, const Theme& theme);
// A thin pale line across its parent (for a layout group: it asks for the line's height).
Image& Line(Node& parent, const std::string& name, const Theme& theme);
Label& Text(Node& parent, const std::string& name, const std::string& text, const Theme& theme,
            TextRole role = TextRole::Body);
// One glyph of the "Icons" face at `size`, centred on one line in a square box `box` times its size.
Label& Icon(Node& parent, const std::string& name, const std::string& glyph, const Theme& theme, float size,
            glm::vec4 color, float box = 1.4F);
// A rounded button with a centred label: the accent for the primary action, a raised card otherwise.
// It answers a press at once (tint and scale) and eases back on release.
Button& PushButton(Node& parent, const std::string& name, const std::string& text, const Theme& theme,
                   ButtonKind kind = ButtonKind::Primary);
// Lays the node's children out top to bottom (or left to right) with the theme's spacing and margins.
VerticalLayoutGroup& Column(Node& node, const Theme& theme, bool padded = true);
HorizontalLayoutGroup& Row(Node& node, const Theme& theme, bool padded = false);
// Asks a layout group for a fixed height (or width) for this node.
LayoutElement& Height(Node& node, float height);
LayoutElement& Width(Node& node, float width);

}  // namespace engine::ui::kit
