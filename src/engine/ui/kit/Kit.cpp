/*
 * Assembles screen pieces from nodes, components and theme values. The richer builders call the
 * plainer ones and then override what these set, so the order of calls matters: a button starts as
 * a panel with a text child, an icon as a title. The layout helpers instead add components to a
 * node that already exists. Rounded shapes are alpha masks computed in code once per rounded size,
 * put in the sprite atlas and kept in caches that belong to the run.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/scene/RunStatic.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine::ui::kit {

namespace {

struct RoundedSprites {
  std::map<int, std::shared_ptr<Sprite>> byRadius;
};

struct RingSprites {
  std::map<std::pair<int, int>, std::shared_ptr<Sprite>> bySize;
};

RectTransform& MakeRect(Node& parent, const std::string& name) {
  return RectTransform::Of(*Node::Create(name, &parent));
}

}  // namespace

std::shared_ptr<Sprite> RoundedSprite(float radius) {
  // The rounded radius is both the cache key and the size in pixels: 7.6 and 8.4 share the sprite
  // for 8, and anything below 1.5 gets 1.
  int r = std::max(1, static_cast<int>(std::lround(radius)));
  auto& cache = RunStatic<RoundedSprites>::Get().byRadius;
  if (auto it = cache.find(r); it != cache.end()) return it->second;
  // Two corners and one texel of middle to stretch; coverage from the distance to the corner circle
  // gives an antialiased edge.
  int side = 2 * r + 1;
  // Colour stays white throughout; the loop writes only the alpha byte of each pixel, which leaves
  // the tint to the image's colour.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The pixel's centre is clamped to the middle texel, so only corner pixels have both dx and
      // dy nonzero and the sides stay straight. With r = 2 the corner pixel (0, 0) clamps to (2,
      // 2), lies 2.12 away and gets coverage 0.38, alpha 97; the side pixel (0, 2) lies 1.5 away
      // and stays opaque.
      float cx = std::clamp(static_cast<float>(x) + 0.5F, static_cast<float>(r), static_cast<float>(r + 1));
      float cy = std::clamp(static_cast<float>(y) + 0.5F, static_cast<float>(r), static_cast<float>(r + 1));
      float dx = static_cast<float>(x) + 0.5F - cx;
      float dy = static_cast<float>(y) + 0.5F - cy;
      float coverage = std::clamp(static_cast<float>(r) - std::sqrt(dx * dx + dy * dy) + 0.5F, 0.0F, 1.0F);
      pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  auto fr = static_cast<float>(r);
  auto sprite = SpriteAtlas::Current().Add(glm::ivec2(side), pixels, glm::vec4(fr, fr, fr, fr));
  cache[r] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> RingSprite(float radius, float stroke) {
  const int r = std::max(1, static_cast<int>(std::lround(radius)));
  // A stroke wider than the radius is cut to it before the lookup, so for radius 8 the strokes 8
  // and 12 share a sprite.
  const int w = std::clamp(static_cast<int>(std::lround(stroke)), 1, r);
  auto& cache = RunStatic<RingSprites>::Get().bySize;
  if (auto it = cache.find({r, w}); it != cache.end()) return it->second;
  // As RoundedSprite, with the middle cut out: coverage from the distance to the corner circle against
  // both edges of the stroke.
  const int side = 2 * r + 1;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float cx = std::clamp(static_cast<float>(x) + 0.5F, static_cast<float>(r), static_cast<float>(r + 1));
      const float cy = std::clamp(static_cast<float>(y) + 0.5F, static_cast<float>(r), static_cast<float>(r + 1));
      const float dx = static_cast<float>(x) + 0.5F - cx;
      const float dy = static_cast<float>(y) + 0.5F - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float outer = std::clamp(static_cast<float>(r) - d + 0.5F, 0.0F, 1.0F);
      // Rises from 0 to 1 across the stroke's inner edge as outer falls across the outer one, and
      // the smaller of the two wins. With r = 4 and w = 1, side pixels at distance 3.5 get 1 from
      // both, while the next ones in, at 2.5, get inner 0 and are clear.
      const float inner = std::clamp(d - static_cast<float>(r - w) + 0.5F, 0.0F, 1.0F);
      pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(std::min(outer, inner) * 255));
    }
  }
  const auto fr = static_cast<float>(r);
  auto sprite = SpriteAtlas::Current().Add(glm::ivec2(side), pixels, glm::vec4(fr, fr, fr, fr));
  cache[{r, w}] = sprite;
  return sprite;
}

RectTransform& Fill(Node& parent, const std::string& name, float margin) {
  RectTransform& rect = MakeRect(parent, name);
  rect.Stretch(margin, margin, margin, margin);
  return rect;
}

Image& Panel(Node& parent, const std::string& name, const Theme& theme) {
  RectTransform& rect = MakeRect(parent, name);
  auto* image = rect.GetNode().AddComponent<Image>();
  image->SetSprite(RoundedSprite(theme.cornerRadius));
  image->SetType(Image::Type::Sliced);
  image->SetColor(theme.card);
  return *image;
}

Image& Line(Node& parent, const std::string& name, const Theme& theme) {
  RectTransform& rect = MakeRect(parent, name);
  rect.SetLayout({{0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}, {0, 0}, {0, theme.lineWidth}});
  auto* image = rect.GetNode().AddComponent<Image>();
  image->SetColor(theme.line);
  image->SetRaycastTarget(false);
  Height(rect.GetNode(), theme.lineWidth);
  return *image;
}

Label& Text(Node& parent, const std::string& name, const std::string& text, const Theme& theme, TextRole role) {
  RectTransform& rect = MakeRect(parent, name);
  auto* label = rect.GetNode().AddComponent<Label>();
  label->SetRaycastTarget(false);  // the kit's text is decoration: touches go to what lies below
  TextStyle style;
  switch (role) {
    case TextRole::Title:
      style.font = theme.strongFace;
      style.size = theme.titleSize;
      style.horizontal = HorizontalAlign::Center;
      break;
    case TextRole::Body:
      style.font = theme.bodyFace;
      style.size = theme.bodySize;
      break;
    case TextRole::Caption:
      style.font = theme.bodyFace;
      style.size = theme.captionSize;
      break;
    case TextRole::Button:
      style.font = theme.strongFace;
      style.size = theme.buttonTextSize;
      style.horizontal = HorizontalAlign::Center;
      style.vertical = VerticalAlign::Middle;
      style.wrap = false;
      // A long translation shrinks rather than spills out of its button.
      style.bestFit = true;
      // The lower limit of the shrinking: a caption size of 20 lets a button's text go down to 15.
      style.minSize = theme.captionSize * 0.75F;
      break;
  }
  // Keeps the upper limit from lying below the role's size; a default already above it stands.
  style.maxSize = std::max(style.maxSize, style.size);
  label->SetStyle(style);
  label->SetColor(role == TextRole::Caption ? theme.textMuted : theme.text);
  label->SetText(text);
  return *label;
}

Button& PushButton(Node& parent, const std::string& name, const std::string& text, const Theme& theme,
                   ButtonKind kind) {
  Image& face = Panel(parent, name, theme);
  face.SetColor(kind == ButtonKind::Primary ? theme.accent : theme.cardRaised);
  Node& node = face.GetNode();
  // The starting width is three times the height, 288 for a height of 96; only the height is also
  // asked of a layout group.
  face.GetRectTransform().SetSizeDelta({theme.buttonHeight * 3, theme.buttonHeight});
  Height(node, theme.buttonHeight);
  auto* button = node.AddComponent<Button>();
  SelectableLook look;
  look.pressed = glm::vec4(0.85F, 0.85F, 0.85F, 1);
  look.disabled = glm::vec4(0.6F, 0.6F, 0.6F, 0.5F);
  look.pressedScale = theme.pressedScale;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  // The label ignores raycasts, so a press on the words is left to the face, whose node carries
  // the button.
  Label& label = Text(node, "Label", text, theme, TextRole::Button);
  label.GetRectTransform().Stretch(theme.spacing, 0, theme.spacing, 0);
  // Has to follow Text, which gives this role theme.text whatever the button's kind.
  label.SetColor(kind == ButtonKind::Primary ? theme.onAccent : theme.text);
  return *button;
}

Label& Icon(Node& parent, const std::string& name, const std::string& glyph, const Theme& theme, float size,
            glm::vec4 color, float box) {
  Label& label = Text(parent, name, glyph, theme, TextRole::Title);
  TextStyle style = label.Style();
  style.font = "Icons";
  style.size = size;
  // Set outright, because Text raised maxSize to at least the title size, which a smaller icon
  // must not keep.
  style.maxSize = size;
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  style.wrap = false;
  label.SetStyle(style);
  label.SetColor(color);
  // At size 40 and the default box of 1.4 this is a square of 56.
  label.GetRectTransform().SetSizeDelta({size * box, size * box});
  return label;
}

VerticalLayoutGroup& Column(Node& node, const Theme& theme, bool padded) {
  auto* group = node.AddComponent<VerticalLayoutGroup>();
  LinearLayout settings = group->Settings();
  float pad = padded ? theme.margin : 0;
  settings.padding = {pad, pad, pad, pad};
  settings.spacing = theme.spacing;
  settings.alignment = Alignment::UpperCenter;
  settings.expandHeight = false;
  group->SetSettings(settings);
  return *group;
}

HorizontalLayoutGroup& Row(Node& node, const Theme& theme, bool padded) {
  auto* group = node.AddComponent<HorizontalLayoutGroup>();
  LinearLayout settings = group->Settings();
  float pad = padded ? theme.margin : 0;
  settings.padding = {pad, pad, pad, pad};
  settings.spacing = theme.spacing;
  settings.alignment = Alignment::MiddleCenter;
  group->SetSettings(settings);
  return *group;
}

LayoutElement& Height(Node& node, float height) {
  // An existing element is reused, so Height and Width called on one node share a single element.
  auto* element = node.GetComponent<LayoutElement>();
  if (element == nullptr) element = node.AddComponent<LayoutElement>();
  element->SetPreferredHeight(height);
  // With the minimum equal to the preferred height, a group has no range to squeeze the node in;
  // Width sets no minimum.
  element->SetMinHeight(height);
  return *element;
}

LayoutElement& Width(Node& node, float width) {
  auto* element = node.GetComponent<LayoutElement>();
  if (element == nullptr) element = node.AddComponent<LayoutElement>();
  element->SetPreferredWidth(width);
  return *element;
}

}  // namespace engine::ui::kit
