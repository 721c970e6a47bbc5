/*
 * Builds the small pieces that the menu layouts are put together from, and ties their colours to
 * the styles. A colour goes from a Tone through ToneOf to a field of a theme; StyleRows does this
 * for the default and the dark theme, and the rows are stored in a selector component on the
 * coloured node. Shapes start from Group, a child stretched over its parent, which callers then
 * move with Place. Nothing is kept here between calls: the helpers add to the tree they are given
 * and return references into it, valid as long as those nodes live.
 */
#include "authored/MainMenuLayoutParts.h"

#include "authored/Clicking.h"
#include "data/styles/StylesSelectors.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/MaxWidthFitter.h"
#include "engine/ui/kit/Kit.h"
#include "modules/movasi/LocalizationPickers.h"

namespace Quarnel::Pellion::Authored::MenuParts {

namespace kit = engine::ui::kit;

// Returns the theme registered as "default", whichever style is active. A colour read through it
// is therefore fixed, while one set through Styled comes with a row for each style.
const kit::Theme& Night() { return kit::GetTheme("default"); }

glm::vec4 ToneOf(const kit::Theme& theme, Tone tone) {
  switch (tone) {
    case Tone::Background:
      return theme.background;
    case Tone::Card:
      return theme.card;
    case Tone::CardRaised:
      return theme.cardRaised;
    case Tone::Line:
      return theme.line;
    case Tone::Text:
      return theme.text;
    case Tone::TextMuted:
      return theme.textMuted;
    case Tone::Accent:
      return theme.accent;
    case Tone::OnAccent:
      return theme.onAccent;
    case Tone::Scrim:
      return theme.scrim;
  }
  // Reached only by a value outside the enum. The switch has no default label, so a compiler that
  // checks enum switches can report a new tone that was left out.
  return theme.text;
}

namespace {

// The "default" row has to stay first, since Styled takes its starting colour from the front.
// `alpha` multiplies the theme's own: 0.5 in the theme and 0.72 here give 0.36.
std::vector<ColorStyleData> StyleRows(Tone tone, float alpha = 1) {
  const auto shade = [tone, alpha](const kit::Theme& theme) {
    glm::vec4 color = ToneOf(theme, tone);
    color.a *= alpha;
    return color;
  };
  return {{"default", shade(kit::GetTheme("default"))}, {"dark", shade(kit::GetTheme("dark"))}};
}

}  // namespace

void Styled(engine::ui::Graphic& graphic, Tone tone, float alpha) {
  std::vector<ColorStyleData> rows = StyleRows(tone, alpha);
  // Gives the graphic a colour before the selector has acted. It must come before the next line,
  // which moves the rows away.
  graphic.SetColor(rows.front().color);
  graphic.GetNode().AddComponent<StylesGraphicColorSelector>()->styles = std::move(rows);
}

Foundation::UI::ReactiveColorContainer& StyledColor(engine::Node& node, Tone tone) {
  auto* color = node.AddComponent<Foundation::UI::ReactiveColorContainer>();
  color->Set(ToneOf(Night(), tone));
  auto* selector = node.AddComponent<StylesReactiveColorContainerSelector>();
  selector->_target = color;
  selector->_styles = StyleRows(tone);
  return *color;
}

// On an axis where the two anchors differ, `size` is added to the span between them: from 0 to 1
// in a parent 900 wide, -300 gives a width of 600.
engine::ui::RectTransform& Place(engine::Node& node, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                 glm::vec2 position, glm::vec2 size) {
  auto& rect = engine::ui::RectTransform::Of(node);
  rect.SetLayout({anchorMin, anchorMax, pivot, position, size});
  return rect;
}

engine::Node& Group(engine::Node& parent, const std::string& name) {
  engine::Node* node = engine::Node::Create(name, &parent);
  engine::ui::RectTransform::Of(*node).Stretch();
  return *node;
}

engine::ui::Image& Card(engine::Node& parent, const std::string& name, Tone tone, float radius, bool raycast) {
  engine::Node& node = Group(parent, name);
  auto* image = node.AddComponent<engine::ui::Image>();
  image->SetSprite(kit::RoundedSprite(radius));
  image->SetType(engine::ui::Image::Type::Sliced);
  image->SetRaycastTarget(raycast);
  Styled(*image, tone);
  return *image;
}

engine::ui::Label& Glyph(engine::Node& parent, const std::string& name, const std::string& icon, float size, Tone tone,
                         bool followStyle) {
  engine::ui::Label& label = kit::Icon(parent, name, icon, Night(), size, ToneOf(Night(), tone), 1.25F);
  if (followStyle) Styled(label, tone);
  return label;
}

engine::ui::Label& Words(engine::Node& parent, const std::string& name, const std::string& id,
                         const std::string& english, float size, bool bold, Tone tone, bool followStyle) {
  engine::ui::Label& label =
      kit::Text(parent, name, english, Night(), bold ? kit::TextRole::Title : kit::TextRole::Body);
  engine::TextStyle style = label.Style();
  style.size = size;
  style.maxSize = size;
  // Text too long for its one line shrinks instead of wrapping, down to 60% of the size: 56 may go
  // down to 33.6. With the maximum at `size`, it does not grow to fill a wide rect.
  style.bestFit = true;
  style.minSize = size * 0.6F;
  style.wrap = false;
  style.horizontal = engine::HorizontalAlign::Left;
  style.vertical = engine::VerticalAlign::Middle;
  label.SetStyle(style);
  if (followStyle) {
    Styled(label, tone);
  } else {
    label.SetColor(ToneOf(Night(), tone));
  }
  // Without an id there is no picker, and the label keeps the text it was made with.
  if (!id.empty()) {
    auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
    picker->text = &label;
    picker->localizationId = id;
    picker->isBoldFont = bold;
  }
  return label;
}

ScrollList VerticalScrollList(engine::Node& parent, const std::string& name, float spacing,
                              engine::ui::Padding padding) {
  engine::Node& viewport = Group(parent, name);
  auto* catcher = viewport.AddComponent<engine::ui::Image>();
  catcher->SetColor(glm::vec4(0));  // clear, yet it takes the drags that start between the entries
  viewport.AddComponent<engine::ui::RectMask>();
  auto* scroll = viewport.AddComponent<engine::ui::ScrollView>();

  engine::Node& content = *engine::Node::Create("Content", &viewport);
  // Pinned to the viewport's top edge with the pivot there too, so the height that the fitter sets
  // grows downwards from 0.
  Place(content, {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0});
  auto& column = *content.AddComponent<engine::ui::VerticalLayoutGroup>();
  engine::ui::LinearLayout settings = column.Settings();
  settings.spacing = spacing;
  settings.padding = padding;
  settings.controlWidth = true;
  settings.controlHeight = true;
  settings.expandWidth = true;
  settings.expandHeight = false;
  column.SetSettings(settings);
  content.AddComponent<engine::ui::ContentSizeFitter>()->SetMode(engine::ui::Axis::Vertical,
                                                                 engine::ui::FitMode::PreferredSize);
  scroll->SetViewport(&engine::ui::RectTransform::Of(viewport));
  scroll->SetContent(&engine::ui::RectTransform::Of(content));
  // Edited in place, unlike the layout group's settings above, which are copied and set back.
  scroll->Settings().horizontal = false;
  return {viewport, content, *scroll};
}

void ColumnWidth(engine::Node& node) { node.AddComponent<engine::ui::MaxWidthFitter>()->SetMaxWidth(kColumnWidth); }

engine::ui::Button& Pressable(engine::Node& node, engine::ui::Graphic* target) {
  auto* button = node.AddComponent<engine::ui::Button>();
  engine::ui::SelectableLook look;
  look.pressed = glm::vec4(0.85F, 0.85F, 0.85F, 1);
  look.disabled = glm::vec4(0.6F, 0.6F, 0.6F, 0.5F);
  look.pressedScale = Night().pressedScale;
  look.releaseSeconds = Night().releaseSeconds;
  button->SetLook(look);
  // A null target is allowed: the button then keeps the target it was created with.
  if (target != nullptr) button->SetTargetGraphic(target);
  return Clicking(*button);
}

}  // namespace Quarnel::Pellion::Authored::MenuParts
