// The category menu: the random-level card, the list of category buttons, and the grid of one category
// with its header and return button.
#include "authored/MainMenuLayout.h"
#include "authored/MainMenuLayoutParts.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/kit/Kit.h"
#include "ui/menu/categories/CategoryButton.h"
#include "ui/menu/categories/CategoryCollection.h"
#include "ui/menu/categories/CategoryView.h"
#include "ui/menu/categories/MainMenuController.h"
#include "ui/menu/categories/RandomLevelButton.h"
#include "ui/widgets/RectMaskProgress.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using namespace MenuParts;
using engine::Node;

// The card's rect and its declared layout height both use this. The picture frame is 252 high and
// centred, which leaves (300 - 252) / 2 = 24 above and below, equal to its gap on the left.
constexpr float kCategoryHeight = 300;

ScrollList CategoryScrollList(Node& parent) {
  return VerticalScrollList(parent, "Scroll", 32, {.left = 48, .right = 48, .top = 24, .bottom = 64});
}

// A category's card: its picture, name and progress. As a list entry it is pressed and points on; as
// the header of the open category it only tells, so it has neither the press nor the chevron.
void BuildCategoryCard(Node& root, bool entry) {
  // The height is given twice, to the rect and to layout, because the scroll column that holds the
  // card controls its children's height.
  engine::ui::RectTransform::Of(root).SetSizeDelta({900, kCategoryHeight});
  kit::Height(root, kCategoryHeight);
  engine::ui::Image& face = Card(root, "Face", Tone::Card, 48, true);
  if (entry) Pressable(root, &face);
  auto* button = root.AddComponent<UI::CategoryButton>();
  // Room on the right for the chevron.
  const float right = entry ? 420 : 364;

  engine::ui::Image& frame = Card(root, "Preview", Tone::CardRaised, 36);
  Place(frame.GetNode(), {0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {24, 0}, {252, 252});
  Node& picture = Group(frame.GetNode(), "Picture");
  engine::ui::RectTransform::Of(picture).Stretch(16, 16, 16, 16);
  auto* icon = picture.AddComponent<UIPuzzleIconRenderer>();
  icon->SetRaycastTarget(false);
  button->iconRenderer = icon;
  button->spinner = &Glyph(frame.GetNode(), "Spinner", "autorenew", 72, Tone::TextMuted).GetNode();

  engine::ui::Label& title = Words(root, "Title", "", "", 56, true, Tone::Text);
  // The left edge 308 is the frame's 24 + 252 plus a gap of 32. The anchors span the card, so the
  // width is the card's minus `right`: 900 - 420 = 480 for an entry, ending 112 short of the right
  // edge, and 900 - 364 = 536 for the header, ending 56 short.
  Place(title.GetNode(), {0, 0.5F}, {1, 0.5F}, {0, 0}, {308, 16}, {-right, 80});
  button->title = &title;
  engine::ui::Label& count = Words(root, "Progress", "", "", 38, false, Tone::TextMuted);
  Place(count.GetNode(), {0, 0.5F}, {1, 0.5F}, {0, 1}, {308, 0}, {-right, 56});
  button->progression = &count;

  engine::ui::Image& track = Card(root, "Bar", Tone::CardRaised, 10);
  Place(track.GetNode(), {0, 0}, {1, 0}, {0, 0}, {308, 52}, {-right, 20});
  Node& fill = Group(track.GetNode(), "Fill");
  auto* filler = fill.AddComponent<engine::ui::Image>();
  filler->SetSprite(kit::RoundedSprite(10));
  filler->SetType(engine::ui::Image::Type::Sliced);
  filler->SetRaycastTarget(false);
  // The fill covers the whole track and this mask clips it. The fill gets no colour of its own
  // here; the button is handed the regular and the complete one below.
  track.GetNode().AddComponent<engine::ui::RectMask>();
  auto* meter = track.GetNode().AddComponent<RectMaskProgress>();
  meter->SetFiller(filler);
  button->progress = meter;
  button->regularSlider = ToneOf(Night(), Tone::Accent);
  button->completeSlider = kit::Hex(0x7FD6A4);
  button->localizationIdLevelsCountLabel = "category_levels_count";
  button->localizationIdLevelsCompletedAllLabel = "category_levels_completed_all";
  button->localizationIdLevelsCompletedCountLabel = "category_levels_completed_count";

  if (!entry) return;
  Glyph(root, "Chevron", "chevron_right", 72, Tone::TextMuted)
      .GetRectTransform()
      .SetLayout({{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-32, 0}, {90, 90}});
}

// The template calls take a builder whose one argument is the node, so the choice between entry
// and header is bound in these two wrappers.
void BuildCategoryButton(Node& root) { BuildCategoryCard(root, true); }
void BuildCategoryHeader(Node& root) { BuildCategoryCard(root, false); }

// Builds the page of one category under `root` and hands its parts to the collection component as
// pointers. The controller's address is stored too, so it must live as long as the collection uses
// it.
void BuildCategoryCollection(Node& root, UI::MainMenuController& controller) {
  auto* collection = root.AddComponent<UI::CategoryCollection>();
  collection->mainMenu = &controller;
  collection->levelButtonTemplate = engine::Template("LevelButton", BuildLevelButton);

  // The return row and the grid keep the menu's column, so that on a tablet they line up with the title
  // row above them and the bar below: the grid has the phone's columns, each a little wider.
  Node& top = *Node::Create("Top", &root);
  Place(top, {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 150});
  ColumnWidth(top);
  Node& back = *Node::Create("Return", &top);
  Place(back, {0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {40, 0}, {128, 128});
  engine::ui::Image& face = Card(back, "Face", Tone::Card, 64, true);
  Glyph(face.GetNode(), "Icon", "arrow_back", 68, Tone::Text);
  collection->returnButton = &Pressable(back, &face);

  Node& below = Group(root, "Body");
  // Leaves out the top 150, the height of the return row, which therefore stays in place while the
  // body scrolls.
  engine::ui::RectTransform::Of(below).Stretch(0, 0, 0, 150);
  ColumnWidth(below);
  // The list holds references, so it may be const and still give a content node to build under,
  // and `&list.scroll` below is the address of the scroll view itself, which outlives this local.
  const ScrollList list = CategoryScrollList(below);
  Node& content = list.content;
  collection->scroll = &list.scroll;
  // Made inside the content and before the grid, so the header is the column's first child and
  // scrolls away with the levels. If the template yields nothing, the page is built without it.
  auto* header = engine::Template("CategoryHeader", BuildCategoryHeader).Instantiate<UI::CategoryButton>(&content);
  if (header != nullptr) {
    header->GetNode().SetName("Header");
    collection->categoryButton = header;
  }
  Node& gridNode = *Node::Create("Levels", &content);
  engine::ui::RectTransform::Of(gridNode);
  auto* grid = gridNode.AddComponent<engine::ui::GridLayoutGroup>();
  grid->SetSpacing({32, 32});
  grid->SetAlignment(engine::ui::Alignment::UpperCenter);
  collection->grid = grid;
}

void BuildCollectionV3(Node& root) {
  engine::ui::RectTransform::Of(root).Stretch();
  // Made inactive until its fields are set: the controller fills its view when it wakes.
  auto* controller = root.AddComponent<UI::MainMenuController>();

  Node& menu = Group(root, "Menu");
  Node& content = CategoryScrollList(menu).content;
  // The cap is on the content here, not on the node around the list, so the viewport keeps the
  // full width and takes drags beside the cards too.
  ColumnWidth(content);

  Node& random = *Node::Create("RandomLevel", &content);
  BuildRandomLevelButton(random);

  engine::ui::Label& heading = Words(content, "Heading", "categories_title", "Categories", 60, true, Tone::Text);
  kit::Height(heading.GetNode(), 110);

  Node& list = *Node::Create("Categories", &content);
  engine::ui::RectTransform::Of(list);
  auto& column = *list.AddComponent<engine::ui::VerticalLayoutGroup>();
  // This is a copy, so the edits count only once SetSettings hands it back. Buttons get the list's
  // full width but keep their declared height: three of them need 3 * 300 + 2 * 24 = 948.
  engine::ui::LinearLayout settings = column.Settings();
  settings.spacing = 24;
  settings.controlWidth = true;
  settings.controlHeight = true;
  settings.expandWidth = true;
  settings.expandHeight = false;
  column.SetSettings(settings);
  auto* view = list.AddComponent<UI::CategoryView>();
  view->categoriesLayout = &column;
  view->categoryButtonTemplate = engine::Template("CategoryButton", BuildCategoryButton);

  Node& category = Group(root, "Category");
  BuildCategoryCollection(category, *controller);
  category.SetActive(false);
  view->categoryCollection = category.GetComponent<UI::CategoryCollection>();

  controller->categoryView = view;
  controller->categoryCollection = view->categoryCollection;
  controller->menuRoot = &menu;
  // The tutorial is optional. The lookup happens while the menu is being built, so a template
  // registered after that is not picked up by this controller.
  if (engine::Templates::Contains("UI/Tutorial/CollectionTutorial")) {
    controller->tutorialViewTemplate = engine::Templates::Find("UI/Tutorial/CollectionTutorial");
  }
}

}  // namespace

void BuildRandomLevelButton(Node& root) {
  engine::ui::RectTransform::Of(root).SetSizeDelta({900, 240});
  kit::Height(root, 240);
  engine::ui::Image& face = Card(root, "Face", Tone::Accent, 56, true);
  Pressable(root, &face);
  auto* random = root.AddComponent<UI::RandomLevelButton>();
  // The radius is half of 160, which makes the disc a circle, and its offset of 40 equals the room
  // above and below it in the 240 high button. The words start at 236, which is 40 + 160 plus a
  // gap of 36.
  engine::ui::Image& disc = Card(root, "Disc", Tone::OnAccent, 80);
  Styled(disc, Tone::OnAccent, 0.16F);
  Place(disc.GetNode(), {0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {40, 0}, {160, 160});
  Glyph(disc.GetNode(), "Icon", "shuffle", 88, Tone::OnAccent);
  engine::ui::Label& title = Words(root, "Title", "random_level_title", "Random picture", 58, true, Tone::OnAccent);
  Place(title.GetNode(), {0, 0.5F}, {1, 0.5F}, {0, 0}, {236, 4}, {-300, 76});
  engine::ui::Label& text =
      Words(root, "Text", "random_level_text", "A picture you have not finished yet", 38, false, Tone::OnAccent);
  Place(text.GetNode(), {0, 0.5F}, {1, 0.5F}, {0, 1}, {236, -4}, {-300, 56});
  // Words adds a picker only for a label with an id. This label has one, so the picker is there to
  // be found.
  random->textPicker = text.GetNode().GetComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
}

void RegisterCollectionV3() { engine::Templates::Register("UI/Collections/CollectionV3", BuildCollectionV3); }

}  // namespace Quarnel::Pellion::Authored
