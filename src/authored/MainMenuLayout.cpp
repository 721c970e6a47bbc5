/*
 * Builds the main menu's node tree in code and registers the templates its collection layouts come
 * from. BuildMainMenu registers first, then fills an inactive root from back to front: sky,
 * header, tab area, bottom bar, overlay. The helpers hand back or link the components that later
 * steps need: the bar is built with its toggles, and the tab contents are added to it afterwards.
 * The root wakes last, when the links between menu, bar, tabs and overlay are in place.
 */
#include "authored/MainMenuLayout.h"

#include "authored/MainMenuLayoutParts.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/kit/Kit.h"
#include "ui/menu/MenuBackdrop.h"
#include "ui/menu/StylesToggleButtonSelector.h"
#include "ui/menu/UIBottomBar.h"
#include "ui/menu/UICollectionTab.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/screens/UISettingsScreen.h"
#include "utils/ui/UIScreen.h"

namespace Quarnel::Pellion::Authored {

// These stay outside the unnamed namespace below; inside it they would declare different,
// file-local functions and the link would fail.
void RegisterCollectionV1();
void RegisterCollectionV3();

namespace {

namespace kit = engine::ui::kit;
using namespace MenuParts;
using engine::Node;
using UI::MainMenuTab;

// BuildMainMenu insets the tab area by these same two heights, so a change here moves the header,
// the bar and the tabs' room together.
constexpr float kHeaderHeight = 190;
constexpr float kBarHeight = 230;

void Backdrop(Node& root) {
  Node& sky = Group(root, "Sky");
  auto* backdrop = sky.AddComponent<UI::MenuBackdrop>();
  backdrop->SetRaycastTarget(false);
  auto* selector = sky.AddComponent<UI::StylesBackdropSelector>();
  selector->styles = {
      {"default", kit::Hex(0x0E0C2E), kit::Hex(0x221C5C), kit::Hex(0xF3F1FF, 0.55F)},
      {"dark", kit::Hex(0x050508), kit::Hex(0x101018), kit::Hex(0xEDEDF3, 0.35F)},
  };
  // The first entry gives the starting look, so reordering the list changes what shows before a
  // style is applied.
  backdrop->SetColors(selector->styles[0].top, selector->styles[0].bottom, selector->styles[0].star);
}

void Header(Node& area) {
  Node& header = *Node::Create("Header", &area);
  // Anchored along the whole top edge, so the size's 0 means the parent's width and only the
  // height is absolute.
  Place(header, {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, kHeaderHeight});
  ColumnWidth(header);
  engine::ui::Label& title = Words(header, "Title", "", "Glintora", 68, true, Tone::Text);
  // The title starts 64 in and is 320 narrower than the header, so it ends 256 before the right
  // side. The button takes 40 + 136 = 176 of that, which leaves 80 between them.
  Place(title.GetNode(), {0, 0}, {1, 1}, {0, 0.5F}, {64, 0}, {-320, 0});
  Node& settings = *Node::Create("Settings", &header);
  Place(settings, {1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-40, 0}, {136, 136});
  // A radius of 68 is half the button's 136, which makes the card a circle.
  engine::ui::Image& face = Card(settings, "Face", Tone::Card, 68, true);
  Glyph(face.GetNode(), "Icon", "settings", 72, Tone::Text);
  auto& button = Pressable(settings, &face);
  settings.AddComponent<UI::SettingsButton>()->button = &button;
}

// Makes one cell of the bar and fills its toggle completely before returning it. The id and the
// English text both go to the label.
UI::UIBottomBarToggleButton& Toggle(Node& row, MainMenuTab tab, const std::string& name, const std::string& icon,
                                    const std::string& id, const std::string& english) {
  Node& node = *Node::Create(name, &row);
  engine::ui::RectTransform::Of(node);
  auto* hit = node.AddComponent<engine::ui::Image>();
  hit->SetColor(glm::vec4(0));  // the whole cell takes the tap
  auto& clickable = Pressable(node, nullptr);
  auto* toggle = node.AddComponent<UI::UIBottomBarToggleButton>();
  toggle->button = &clickable;
  toggle->tab = tab;

  engine::ui::Image& pill = Card(node, "Pill", Tone::Accent, 44);
  // The pill's middle lies 26 + 44 = 70 below the cell's top, and the icon's 30 + 40 = 70, so the
  // two stay concentric. Move them together.
  Place(pill.GetNode(), {0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, -26}, {168, 88});
  toggle->image = &pill;
  auto& glyph = Glyph(node, "Icon", icon, 64, Tone::Text, false);
  Place(glyph.GetNode(), {0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, -30}, {80, 80});
  toggle->glyph = &glyph;
  engine::ui::Label& label = Words(node, "Label", id, english, 36, true, Tone::TextMuted, false);
  // The style is a copy; the change reaches the label only through SetStyle.
  engine::TextStyle style = label.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  label.SetStyle(style);
  Place(label.GetNode(), {0, 0}, {1, 0}, {0.5F, 0}, {0, 34}, {-16, 56});
  // The pill and the label's colour follow the state; the selector holds both styles' colours.
  auto pillSprite = kit::RoundedSprite(44);
  auto* selector = node.AddComponent<UI::StylesToggleButtonSelector>();
  for (const char* styleName : {"default", "dark"}) {
    const kit::Theme& theme = kit::GetTheme(styleName);
    // The values follow the order of the four toggle fields set below: active sprite and colour,
    // then inactive sprite and colour. The null sprite leaves an unselected tab without a pill.
    selector->styles.push_back({styleName, pillSprite, theme.text, nullptr, theme.textMuted});
  }
  toggle->activeSprite = pillSprite;
  toggle->activeFontColor = Night().text;
  toggle->inactiveSprite = nullptr;
  toggle->inactiveFontColor = Night().textMuted;
  Node& dot = *Node::Create("Dot", &node);
  Place(dot, {0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 16}, {14, 14});
  auto* dotImage = dot.AddComponent<engine::ui::Image>();
  dotImage->SetSprite(kit::RoundedSprite(7));
  dotImage->SetRaycastTarget(false);
  Styled(*dotImage, Tone::Accent);
  toggle->dot = &dot;
  // Comes after the sprites, colours and dot are set, because the view is drawn from them.
  toggle->UpdateView();
  return *toggle;
}

// The plate is made before the row of buttons and so lies behind them. The bar comes back without
// tab contents; the caller adds those.
UI::UIBottomBar& BottomBar(Node& area) {
  Node& node = *Node::Create("BottomBar", &area);
  Place(node, {0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {0, kBarHeight});
  ColumnWidth(node);
  auto* group = node.AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Image& plate = Card(node, "Plate", Tone::Card, 56, true);
  plate.GetRectTransform().Stretch(24, 16, 24, 0);
  Node& row = *Node::Create("Buttons", &node);
  engine::ui::RectTransform::Of(row).Stretch(40, 16, 40, 0);
  auto& layout = kit::Row(row, Night());
  engine::ui::LinearLayout settings = layout.Settings();
  // No spacing, with the cells controlled and expanded both ways, makes them fill the row, so no
  // dead strip lies between two tap areas.
  settings.spacing = 0;
  settings.controlWidth = true;
  settings.controlHeight = true;
  settings.expandWidth = true;
  settings.expandHeight = true;
  layout.SetSettings(settings);
  auto* bar = node.AddComponent<UI::UIBottomBar>();
  bar->_canvasGroup = group;
  // A braced list is evaluated left to right, so this order is also the order in which the cells
  // are created and laid out.
  bar->_toggles = {
      &Toggle(row, MainMenuTab::Collection, "Collection", "grid_view", "menu_tab_collection", "Pictures"),
      &Toggle(row, MainMenuTab::Scenes, "Scenes", "view_in_ar", "menu_tab_scenes", "Scenes"),
      &Toggle(row, MainMenuTab::DailyChallenge, "DailyChallenge", "calendar_month", "menu_tab_daily", "Daily"),
  };
  return *bar;
}

// The tab of another part of the game, when it has registered one.
void ForeignTab(Node& tabs, MainMenuTab tab, UI::UIBottomBar& bar) {
  const engine::Template found = engine::Templates::Find(MainMenuTabTemplate(tab));
  // Without a template the bar simply gets no content for this tab; its toggle has already been
  // made by BottomBar.
  if (!found.IsValid()) return;
  auto* content = found.Instantiate<UI::UIMainMenuTab>(&tabs);
  if (content == nullptr) return;
  engine::ui::RectTransform::Of(content->GetNode()).Stretch();
  bar._tabs.emplace_back(content);
}

}  // namespace

// The switch has no default, so a compiler can warn when a new tab is added to the enum but not
// here.
std::string MainMenuTabTemplate(MainMenuTab tab) {
  switch (tab) {
    case MainMenuTab::Scenes:
      return "UI/MainMenu/Tabs/Scenes";
    case MainMenuTab::DailyChallenge:
      return "UI/MainMenu/Tabs/DailyChallenge";
    case MainMenuTab::Collection:
      return "UI/MainMenu/Tabs/Collection";
    case MainMenuTab::None:
      break;
  }
  return {};
}

void RegisterMainMenuTemplates() {
  // This one name stands for the whole set: once it is registered, the other three registrations
  // are skipped too.
  if (engine::Templates::Contains("UI/Collections/LevelButton")) return;
  engine::Templates::Register("UI/Collections/LevelButton", BuildLevelButton);
  engine::Templates::Register("UI/Collections/RandomLevelButton", BuildRandomLevelButton);
  RegisterCollectionV1();
  RegisterCollectionV3();
}

void BuildMainMenu(engine::Scene& /*scene*/) {
  RegisterMainMenuTemplates();
  Node& root = *Node::Create("MainMenu");
  // Built asleep, so that every field is set before anything wakes (children before parents: the bar
  // before the menu), also outside a scene's build.
  root.SetActive(false);
  root.AddComponent<engine::ui::Canvas>();
  Backdrop(root);
  // The sky hangs on the root and reaches the screen's edges, while the header, tabs and bar sit
  // inside the safe area.
  Node& area = Group(root, "SafeArea");
  area.AddComponent<engine::ui::SafeAreaFitter>();
  Header(area);
  Node& tabs = *Node::Create("Tabs", &area);
  // The insets run left, bottom, right, top.
  engine::ui::RectTransform::Of(tabs).Stretch(0, kBarHeight, 0, kHeaderHeight);
  Node& collection = Group(tabs, "CollectionTab");
  auto* collectionTab = collection.AddComponent<UI::UICollectionTab>();
  UI::UIBottomBar& bar = BottomBar(area);
  bar._tabs.emplace_back(collectionTab);
  // The bar must exist by now, since a tab that is found gets appended to it, after the
  // collection.
  ForeignTab(tabs, MainMenuTab::DailyChallenge, bar);
  ForeignTab(tabs, MainMenuTab::Scenes, bar);
  // Over the whole menu, bar included: a tutorial dims and holds the menu with it, and lifts the one
  // control it points at above it.
  Node& overlay = Group(root, "Overlay");
  auto* scrim = overlay.AddComponent<engine::ui::Image>();
  Styled(*scrim, Tone::Scrim);
  auto* menu = root.AddComponent<UI::UIMainMenu>();
  menu->_bottomBar = &bar;
  menu->_overlay = overlay.AddComponent<Foundation::UI::UIOverlay>();
  root.SetActive(true);
}

}  // namespace Quarnel::Pellion::Authored
