/*
 * Small builders that give the calendar its icons, cards, anchored rectangles and colours. Sizes
 * and fixed colours come from the default theme through Theme, while Styled reads both the default
 * and the dark theme, so that a graphic has a colour ready for each.
 */
#include "authored/challenge/ChallengeLook.h"

#include "data/styles/StylesSelectors.h"
#include "engine/ui/RectTransform.h"

namespace Quarnel::Pellion::Authored::ChallengeLook {

const kit::Theme& Theme() { return kit::GetTheme("default"); }

engine::ui::Graphic& Styled(engine::ui::Graphic& graphic, Role role, float alpha) {
  const auto of = [&](const char* style) {
    glm::vec4 color = kit::GetTheme(style).*role;
    // Scales the theme's own alpha instead of replacing it: 0.5 in the theme and 0.16 here give
    // 0.08.
    color.a *= alpha;
    return color;
  };
  graphic.SetColor(of("default"));
  // Each call adds a further selector, so style a graphic once; Card has already done it for its
  // own image.
  auto* selector = graphic.GetNode().AddComponent<StylesGraphicColorSelector>();
  selector->styles = {{"default", of("default")}, {"dark", of("dark")}};
  return graphic;
}

engine::ui::Label& Icon(engine::Node& parent, const std::string& name, const std::string& glyph, float size,
                        glm::vec4 color) {
  return kit::Icon(parent, name, glyph, Theme(), size, color, 1.25F);
}

engine::ui::Image& Card(engine::Node& parent, const std::string& name, Role role, float radius) {
  engine::ui::Image& card = kit::Panel(parent, name, Theme());
  card.SetSprite(kit::RoundedSprite(radius));
  Styled(card, role);
  return card;
}

engine::ui::RectTransform& Place(engine::Node& node, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  auto& rect = engine::ui::RectTransform::Of(node);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  // With the pivot equal to the anchor, the offset is the distance between matching corners: {1,
  // 1} with {-14, -14} leaves 14 units at the top and right.
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

}  // namespace Quarnel::Pellion::Authored::ChallengeLook
