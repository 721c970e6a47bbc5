// The block carousel: the level button, the block view with its header and grid, the placeholders, and
// the scroll list that holds them.
#include "authored/MainMenuLayout.h"
#include "authored/MainMenuLayoutParts.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/kit/Kit.h"
#include "ui/menu/CollectionController.h"
#include "ui/menu/blocks/LevelButton.h"
#include "ui/menu/blocks/LevelsBlockView.h"
#include "ui/menu/carousel/CarouselScrollComponent.h"
#include "ui/menu/carousel/LevelBlockItemContainer.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using namespace MenuParts;
using engine::Node;

// A small rounded label in a corner of the button.
Node& Chip(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, Tone tone) {
  // Half the height as radius rounds the ends fully: a 104 by 72 chip gets 36, and a 72 by 72 one
  // becomes a circle.
  engine::ui::Image& chip = Card(parent, name, tone, size.y / 2);
  // One value serves as both anchors and the pivot, so the chip's own corner is pinned to the same
  // corner of the parent. Offsets must point inwards: {1, 1} goes with {-28, -28}, {0, 1} with
  // {28, -28}.
  Place(chip.GetNode(), anchor, anchor, anchor, offset, size);
  return chip.GetNode();
}

// Holds only a layout size and the container component, none of a block's look. The carousel
// receives it and the full block view as two separate templates.
void BuildPlaceholder(Node& root) {
  engine::ui::RectTransform::Of(root);
  root.AddComponent<engine::ui::LayoutElement>();
  root.AddComponent<UI::LevelBlockItemContainer>();
}

// Stacks a header of fixed height over the grid of level buttons and links both to the view, which
// gets its parts from these fields.
void BuildBlockView(Node& root) {
  engine::ui::RectTransform::Of(root).Stretch();
  auto* view = root.AddComponent<UI::LevelsBlockView>();
  auto& column = *root.AddComponent<engine::ui::VerticalLayoutGroup>();
  engine::ui::LinearLayout settings = column.Settings();
  settings.spacing = 0;
  settings.controlWidth = true;
  settings.controlHeight = true;
  settings.expandWidth = true;
  // Height is not shared out evenly: the header keeps its own, and the grid takes the rest through
  // the flexible height set on it below.
  settings.expandHeight = false;
  column.SetSettings(settings);

  Node& header = *Node::Create("Header", &root);
  engine::ui::RectTransform::Of(header);
  // The height comes from the view's constant, as do the grid's row spacing and the gap between
  // blocks. Changing a number here instead would part the layout from whatever the view computes
  // with it.
  kit::Height(header, UI::LevelsBlockView::BLOCK_HEADER_HEIGHT);
  engine::ui::Image& rule = kit::Line(header, "Rule", Night());
  // The line is 120 narrower than the header, 60 on each side, and sits 6 below the middle like
  // the badge, so it runs through the badge's centre.
  Place(rule.GetNode(), {0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}, {0, -6}, {-120, 3});
  Styled(rule, Tone::Line);
  // Filled with the background tone and made after the line, the badge covers the line's middle
  // and leaves a gap for the count.
  engine::ui::Image& badge = Card(header, "Badge", Tone::Background, 48);
  Place(badge.GetNode(), {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, -6}, {360, 96});
  // The padlock and the count sit side by side in the badge's middle; an open block's count stands alone.
  auto& pair = *badge.GetNode().AddComponent<engine::ui::HorizontalLayoutGroup>();
  engine::ui::LinearLayout pairing = pair.Settings();
  pairing.alignment = engine::ui::Alignment::MiddleCenter;
  pairing.spacing = 14;
  pairing.expandWidth = false;
  pair.SetSettings(pairing);
  engine::ui::Label& padlock = Glyph(badge.GetNode(), "Icon", "lock", 48, Tone::Accent);
  engine::ui::Label& condition = Words(badge.GetNode(), "Condition", "", "0 / 0", 48, true, Tone::Text);
  engine::TextStyle style = condition.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  // Keeps the count at its set size instead of fitting it to the box, so it stays matched to the
  // padlock beside it.
  style.bestFit = false;
  condition.SetStyle(style);
  // The root is the whole header, line included, not just the badge.
  view->conditionRoot = &header;
  view->conditionIcon = &padlock.GetNode();
  view->conditionLabel = &condition;

  Node& gridNode = *Node::Create("Levels", &root);
  engine::ui::RectTransform::Of(gridNode);
  auto* grid = gridNode.AddComponent<engine::ui::GridLayoutGroup>();
  grid->SetSpacing({36, UI::LevelsBlockView::CELLS_SPACING_SIZE});
  grid->SetAlignment(engine::ui::Alignment::UpperCenter);
  // Two columns fix the number of rows: five levels take three.
  grid->SetConstraint(engine::ui::GridLayout::Constraint::FixedColumnCount, 2);
  auto* grow = gridNode.AddComponent<engine::ui::LayoutElement>();
  grow->SetFlexibleHeight(1);
  view->levelButtonsRoot = grid;
  view->grid = grid;
  // The builder is wrapped directly, so a block view does not depend on the button being
  // registered by name.
  view->levelButtonTemplate = engine::Template("LevelButton", BuildLevelButton);
}

// Links the controller to a carousel that sits on the scroll list's viewport. The carousel gets
// the two templates; this builder makes no blocks itself.
void BuildCollectionV1(Node& root) {
  engine::ui::RectTransform::Of(root).Stretch();
  auto* controller = root.AddComponent<UI::CollectionController>();

  const ScrollList list =
      VerticalScrollList(root, "Scroll", UI::LevelsBlockView::BLOCKS_SPACING_SIZE, {.top = 24, .bottom = 64});
  Node& viewport = list.viewport;
  Node& content = list.content;

  auto* carousel = viewport.AddComponent<UI::CarouselScrollComponent>();
  carousel->scrollRect = &list.scroll;
  carousel->viewport = &engine::ui::RectTransform::Of(viewport);
  carousel->sourceContainer = engine::Template("LevelBlockPlaceholder", BuildPlaceholder);
  carousel->sourceView = engine::Template("LevelsBlockView", BuildBlockView);
  controller->carouselScrollComponent = carousel;
  controller->content = &content;
  // Looked up when the layout is built, so the tutorial has to be registered before that;
  // otherwise the field keeps its initial value.
  if (engine::Templates::Contains("UI/Tutorial/CollectionTutorial")) {
    controller->tutorialTemplate = engine::Templates::Find("UI/Tutorial/CollectionTutorial");
  }
}

}  // namespace

// Builds every state of the button at once, each under its own root, and hands those roots to
// LevelButton. Within the content later groups lie over earlier ones, so the order of creation is
// the drawing order.
void BuildLevelButton(Node& root) {
  auto& rect = engine::ui::RectTransform::Of(root);
  rect.SetSizeDelta({480, 480});
  engine::ui::Image& face = Card(root, "Face", Tone::Card, 56, true);
  auto& clickable = Pressable(root, &face);
  auto* button = root.AddComponent<UI::LevelButton>();
  button->videoColor = ToneOf(Night(), Tone::Accent);
  button->visibilityOffset = 120;

  Node& content = Group(root, "Content");
  button->contentRoot = &content;
  Node& picture = Group(content, "Picture");
  // At the starting size of 480 the inset of 36 leaves the picture 408 units a side.
  engine::ui::RectTransform::Of(picture).Stretch(36, 36, 36, 36);
  auto* icon = picture.AddComponent<UIPuzzleIconRenderer>();
  icon->SetRaycastTarget(false);
  button->iconRenderer = icon;

  Node& incomplete = Group(content, "Incomplete");
  button->incompleteRoot = &incomplete;
  // Quiet beside the finished pictures, which are the loud thing on the screen: the muted tone in the
  // regular weight. The button paints it, from its level's type and the style's tone.
  engine::ui::Label& number = Words(incomplete, "Number", "", "1", 132, false, Tone::TextMuted, false);
  engine::TextStyle style = number.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  number.SetStyle(style);
  number.GetRectTransform().Stretch(24, 24, 24, 24);
  button->numberLabel = &number;
  button->numberColor = &StyledColor(root, Tone::TextMuted);

  Node& open = Group(content, "Open");
  // An empty group: it gives the button a root for the open state, with nothing drawn in it.
  button->openRoot = &open;
  Node& closed = Group(content, "Closed");
  button->closedRoot = &closed;
  engine::ui::Image& veil = Card(closed, "Veil", Tone::Background, 56);
  // Card has already painted the veil in this tone; this second call thins it to 0.55, so that the
  // picture or number beneath shows through.
  Styled(veil, Tone::Background, 0.55F);
  Glyph(closed, "Lock", "lock", 64, Tone::TextMuted)
      .GetRectTransform()
      .SetLayout({{1, 1}, {1, 1}, {1, 1}, {-28, -28}, {80, 80}});

  // This chip and the next share a corner, offset and size. They differ in tones, and if both were
  // active the later one would cover this one.
  Node& video = Chip(content, "Video", {0, 1}, {28, -28}, {104, 72}, Tone::CardRaised);
  Glyph(video, "Icon", "smart_display", 52, Tone::Accent);
  button->videoIconRoot = &video;
  Node& fresh = Chip(content, "NewVideo", {0, 1}, {28, -28}, {104, 72}, Tone::Accent);
  Glyph(fresh, "Icon", "smart_display", 52, Tone::OnAccent);
  button->newVideoIconRoot = &fresh;
  Node& premium = Chip(content, "Premium", {1, 1}, {-28, -28}, {72, 72}, Tone::CardRaised);
  Glyph(premium, "Icon", "workspace_premium", 48, Tone::Accent);
  button->premiumIconRoot = &premium;

  Node& cont = Chip(content, "Continue", {0.5F, 0}, {0, 28}, {300, 72}, Tone::CardRaised);
  engine::ui::Label& resume = Words(cont, "Label", "level_continue", "Continue", 38, true, Tone::Accent);
  engine::TextStyle resumeStyle = resume.Style();
  resumeStyle.horizontal = engine::HorizontalAlign::Center;
  resume.SetStyle(resumeStyle);
  resume.GetRectTransform().Stretch(16, 0, 16, 0);
  // Despite the field's name this is the chip, not the text in it, so switching it takes the plate
  // along.
  button->continueLabel = &cont;

  // Made last, so the spinner lies over the picture, the veil and the chips.
  engine::ui::Label& spinner = Glyph(content, "Spinner", "autorenew", 96, Tone::TextMuted);
  button->spinner = &spinner.GetNode();
  (void)clickable;
}

// Outside the unnamed namespace, so that RegisterMainMenuTemplates can call it from its own file
// while the builder stays private to this one.
void RegisterCollectionV1() { engine::Templates::Register("UI/Collections/CollectionV1", BuildCollectionV1); }

}  // namespace Quarnel::Pellion::Authored
