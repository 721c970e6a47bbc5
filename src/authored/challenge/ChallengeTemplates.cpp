/*
 * Builds both generations of the daily puzzle calendar, the pop-up that covers a locked one and
 * the menu tab, and registers them by path. CalendarV1 and CalendarV2 share Frame, Cups, Scroll
 * and EmptyCalendar, and differ in what fills the scroll: a date picker with one grid, or a list
 * of months. The builders only make nodes, set the pointers between components and connect the
 * date picker's arrows. Repeated parts such as cells, months and grid lines are handed on as
 * templates for the components to use.
 */
#include "authored/challenge/ChallengeTemplates.h"

#include "authored/Clicking.h"
#include "authored/challenge/AnnouncementTemplate.h"
#include "authored/challenge/CellTemplates.h"
#include "authored/challenge/ChallengeLook.h"
#include "challenge/UIVisibilityCalculator.h"
#include "challenge/first/UIChallengeScreenOld.h"
#include "challenge/screen/UIChallengeScreen.h"
#include "challenge/tab/UIChallengeTab.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Clip.h"
#include "engine/ui/kit/Kit.h"
#include "modules/movasi/LocalizationPickers.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::Authored {

namespace {

using namespace ChallengeLook;
using engine::Node;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;

// Cups, EmptyCalendar and Scroll work out where they start from these heights; no layout places
// them, so a change here moves them together.
constexpr float kCupsHeight = 300;
constexpr float kTitleHeight = 150;

Label& Localized(Label& label, const std::string& id, bool bold) {
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

// The sky behind the calendar, the title, and the area below them for the calendar's body.
Node& Frame(Node& root, const std::string& title) {
  RectTransform::Of(root).Stretch();
  Styled(*kit::Fill(root, "Sky").GetNode().AddComponent<Image>(), &kit::Theme::background);
  Label& heading = Localized(kit::Text(root, "Title", title, Theme(), kit::TextRole::Title), "challenge_title", true);
  Styled(heading, &kit::Theme::text);
  // Starts 40 below the top and is 150 - 40 = 110 high, so it ends at 150, exactly where the cups
  // begin.
  heading.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -40}, {0, kTitleHeight - 40}});
  engine::TextStyle style = heading.Style();
  style.vertical = engine::VerticalAlign::Middle;
  heading.SetStyle(style);
  return root;
}

// Builds one cup, an icon over a caption that starts empty. `achieved` is the colour of a won cup;
// a locked one has the same glyph in the muted text colour.
UIChallengeCup& Cup(Node& parent, const std::string& name, glm::vec4 achieved) {
  Node* node = Node::Create(name, &parent);
  RectTransform::Of(*node);
  kit::Width(*node, 200).SetFlexibleWidth(1);
  auto* cup = node->AddComponent<UIChallengeCup>();
  cup->image = &Icon(*node, "Image", "emoji_events", 96, achieved);
  Place(cup->image->GetNode(), {0.5F, 1}, {120, 120}, {0, -6});
  Label& label = kit::Text(*node, "Label", "", Theme(), kit::TextRole::Caption);
  engine::TextStyle style = label.Style();
  style.font = Theme().strongFace;
  style.horizontal = engine::HorizontalAlign::Center;
  style.wrap = false;
  label.SetStyle(style);
  Styled(label, &kit::Theme::textMuted);
  Place(label.GetNode(), {0.5F, 0}, {200, 50}, {0, 0});
  cup->label = &label;
  cup->lockedSprite = {"emoji_events", Theme().textMuted};
  cup->achivedSprite = {"emoji_events", achieved};
  auto* selector = node->AddComponent<StylesChallengeCupSelector>();
  // For each style, the locked pair comes first and the achieved pair second. Just the locked
  // colour is taken from the style's theme, as a won cup keeps its metal.
  selector->styles = {{"default", {"emoji_events", kit::GetTheme("default").textMuted}, {"emoji_events", achieved}},
                      {"dark", {"emoji_events", kit::GetTheme("dark").textMuted}, {"emoji_events", achieved}}};
  return *cup;
}

// Builds the bounce once, on the first call, and then hands out the same read-only controller each
// time. A local static is initialised a single time even with several threads.
std::shared_ptr<const engine::AnimatorController> CupsBounce() {
  static const auto controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>(UIChallengeCups::BounceState, 0.35F);
    const auto scale = [](Node& node, float value) { node.SetLocalScale(glm::vec3(value)); };
    // The paths are relative to the card that carries the animator, so they have to match the node
    // names given in Cups.
    for (const char* cup : {"Row/Cup1", "Row/Cup2", "Row/Cup3"}) {
      // Each key holds a time, a scale and two flat tangents: from 1 up to 1.14 at 0.15 seconds
      // and back to 1 at 0.35, the end of the clip. Ending at 1 leaves no cup enlarged.
      clip->AddTrack(cup, scale, engine::Curve({{0, 1, 0, 0}, {0.15F, 1.14F, 0, 0}, {0.35F, 1, 0, 0}}));
    }
    // Placed at the clip's full length, so a listener hears it when the cups are back at their
    // normal size.
    clip->AddEvent(0.35F, UIChallengeCups::AnimationFinishedEvent);
    auto made = std::make_shared<engine::AnimatorController>();
    made->AddState({"Idle", nullptr});
    made->AddState({UIChallengeCups::BounceState, clip});
    made->AddTransition({UIChallengeCups::BounceState, "Idle", ""});
    return made;
  }();
  return controller;
}

// The month's three cups over a progress bar with the stars label.
UIChallengeCups& Cups(Node& root) {
  const kit::Theme& theme = Theme();
  Image& card = Card(root, "Cups", &kit::Theme::card, theme.cornerRadius);
  card.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -kTitleHeight}, {-2 * theme.margin, kCupsHeight}});
  auto* cups = card.GetNode().AddComponent<UIChallengeCups>();
  Node* row = Node::Create("Row", &card.GetNode());
  RectTransform::Of(*row).SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -24}, {-2 * theme.spacing, 170}});
  auto& across = kit::Row(*row, theme);
  engine::ui::LinearLayout settings = across.Settings();
  settings.expandWidth = true;
  across.SetSettings(settings);
  cups->cups = {&Cup(*row, "Cup1", Bronze), &Cup(*row, "Cup2", Silver), &Cup(*row, "Cup3", Gold)};
  cups->defaultCupIcons = {{{"emoji_events", Bronze}, {"emoji_events", Silver}, {"emoji_events", Gold}}};

  // The bar: a pale track with the accent filling it from the left.
  Image& track = Card(card.GetNode(), "Progress", &kit::Theme::line, 14);
  // The 230 units kept free on the right are for the stars label and its icon, which reach 170 +
  // 25 = 195 units in from the margin, so 35 remain as a gap.
  track.GetRectTransform().SetLayout({{0, 0}, {1, 0}, {0, 0}, {theme.margin, 44}, {-2 * theme.margin - 230, 28}});
  Node* area = Node::Create("FillArea", &track.GetNode());
  RectTransform::Of(*area).Stretch();
  Image& fill = kit::Panel(*area, "Fill", theme);
  fill.SetSprite(kit::RoundedSprite(14));
  fill.SetColor(theme.accent);
  fill.GetRectTransform().Stretch();
  auto* slider = track.GetNode().AddComponent<engine::ui::Slider>();
  slider->SetFillRect(&fill.GetRectTransform());
  // For display only: touches do not move it. Its value is a fraction, so 12 of 30 stars would be
  // 0.4.
  slider->SetInteractable(false);
  slider->SetRange(0, 1);
  cups->progressbar = slider;

  Label& stars = kit::Text(card.GetNode(), "Stars", "0/0", theme, kit::TextRole::Body);
  engine::TextStyle style = stars.Style();
  style.font = theme.strongFace;
  style.horizontal = engine::HorizontalAlign::Right;
  style.vertical = engine::VerticalAlign::Middle;
  style.wrap = false;
  stars.SetStyle(style);
  Styled(stars, &kit::Theme::text);
  // The pivot is at half height, 58 above the card's bottom, which is the middle of the bar: 44 +
  // 28 / 2 = 58. The star icon uses the same line.
  stars.GetRectTransform().SetLayout({{1, 0}, {1, 0}, {1, 0.5F}, {-theme.margin, 58}, {150, 70}});
  cups->starsLabel = &stars;
  Label& star = Icon(card.GetNode(), "StarIcon", "star", 40, Gold);
  star.GetRectTransform().SetLayout({{1, 0}, {1, 0}, {0.5F, 0.5F}, {-theme.margin - 170, 58}, {50, 50}});

  auto* animator = card.GetNode().AddComponent<engine::Animator>();
  animator->SetController(CupsBounce());
  // Starts switched off, so that the controller does not drive the cups' scale until the animator
  // is enabled.
  animator->SetEnabled(false);
  cups->animator = animator;
  return *cups;
}

// What stands in for the calendar before its first month: a card with the calendar's icon and a line
// that says that no month has begun. The cups are hidden then, so it sits right under the title.
Node& EmptyCalendar(Node& parent) {
  const kit::Theme& theme = Theme();
  Image& card = Card(parent, "Empty", &kit::Theme::card, theme.cornerRadius);
  card.SetRaycastTarget(false);
  card.GetRectTransform().SetLayout(
      {{0, 1}, {1, 1}, {0.5F, 1}, {0, -kTitleHeight - theme.spacing}, {-2 * theme.margin, 520}});
  Image& disc = Card(card.GetNode(), "IconFace", &kit::Theme::cardRaised, 90);
  disc.SetRaycastTarget(false);
  Place(disc.GetNode(), {0.5F, 1}, {180, 180}, {0, -70});
  Icon(disc.GetNode(), "Icon", "calendar_month", 100, theme.accent).SetRaycastTarget(false);
  Label& line = Localized(kit::Text(card.GetNode(), "Text", "The daily puzzles have not begun yet.", theme),
                          "challenge_empty", false);
  engine::TextStyle style = line.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  style.vertical = engine::VerticalAlign::Middle;
  line.SetStyle(style);
  Styled(line, &kit::Theme::textMuted);
  line.GetRectTransform().SetLayout({{0, 0}, {1, 0}, {0.5F, 0}, {0, 60}, {-2 * theme.margin, 190}});
  card.GetNode().SetActive(false);
  return card.GetNode();
}

// A vertical scroll below the cups: the viewport and its content, laid out top to bottom.
engine::ui::ScrollView& Scroll(Node& root, RectTransform*& content, bool controlHeights) {
  const float top = kTitleHeight + kCupsHeight + Theme().spacing;
  RectTransform& viewport = kit::Fill(root, "Scroll");
  // The viewport loses `top` in height and moves down by half of that, so just its upper edge
  // moves. With a parent 1920 high and `top` at 474, it is 1446 high and shifted by 237, and its
  // lower edge stays on the parent's.
  viewport.SetLayout({{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, -top / 2}, {0, -top}});
  viewport.GetNode().AddComponent<engine::ui::RectMask>();
  auto* hit = viewport.GetNode().AddComponent<Image>();
  hit->SetColor(glm::vec4(0));  // drags anywhere in the viewport scroll it
  auto* scroll = viewport.GetNode().AddComponent<engine::ui::ScrollView>();
  RectTransform& made = kit::Fill(viewport.GetNode(), "Content");
  // The pivot is at the top, so the content grows downwards from the viewport's upper edge. The
  // fitter below replaces the height of zero with the column's preferred height.
  made.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto& column = kit::Column(made.GetNode(), Theme(), false);
  engine::ui::LinearLayout settings = column.Settings();
  const float side = Theme().margin;
  settings.padding = {side, side, Theme().spacing, Theme().margin * 3};
  settings.spacing = Theme().margin;
  settings.expandHeight = false;
  // The first calendar's grid sizes itself to its rows; the months of the current one are measured.
  settings.controlHeight = controlHeights;
  column.SetSettings(settings);
  made.GetNode().AddComponent<engine::ui::ContentSizeFitter>()->SetMode(engine::ui::Axis::Vertical,
                                                                        engine::ui::FitMode::PreferredSize);
  scroll->SetContent(&made);
  content = &made;
  return *scroll;
}

// Builds the current calendar. The screen points to the scroll, the scroll to the months, and the
// months hold the templates for month blocks and day cells. Frame goes first, so that the sky is
// behind the rest.
void CalendarV2(Node& root) {
  Frame(root, "Daily puzzles");
  auto* screen = root.AddComponent<UIChallengeScreen>();
  screen->canvas = &root;
  screen->rectTransform = &RectTransform::Of(root);
  screen->cups = &Cups(root);

  RectTransform* content = nullptr;
  engine::ui::ScrollView& view = Scroll(root, content, true);
  // The root of the calculator tree: the grids below it report their visible rows.
  view.GetNode().AddComponent<UIVisibilityCalculator>();
  auto* scroll = view.GetNode().AddComponent<UIChallengeScroll>();
  scroll->scroll = &view;
  scroll->rectTransform = &RectTransform::Of(view.GetNode());
  auto* months = content->GetNode().AddComponent<UIChallengeMonths>();
  months->rectTransform = content;
  months->cellTemplate = engine::Template("ChallengeCell", ChallengeCells::Cell);
  months->monthTemplate = engine::Template("ChallengeMonth", ChallengeCells::Month);
  scroll->months = months;
  // The cups follow the month whose header has passed this line.
  Node* checker = Node::Create("Checker", &view.GetNode());
  // A line of zero height, 360 below the viewport's top. It is a child of the viewport and not of
  // the content, so it stays in place while the months scroll past.
  RectTransform::Of(*checker).SetLayout({{0, 1}, {1, 1}, {0.5F, 0.5F}, {0, -360}, {0, 0}});
  scroll->challengeChecker = &RectTransform::Of(*checker);
  screen->scroll = scroll;
  screen->emptyLabel = &EmptyCalendar(root);
}

// Builds the row with two arrows and the date between them. An arrow's `anchor` is 0 or 1 and also
// becomes its pivot, so the buttons sit inside the left and right ends.
void DatePicker(Node& root) {
  const kit::Theme& theme = Theme();
  RectTransform::Of(root).SetSizeDelta({0, 140});
  auto* picker = root.AddComponent<UIChallengeDatePicker>();
  const auto arrow = [&](const std::string& name, const std::string& glyph, float anchor) {
    Image& face = Card(root, name, &kit::Theme::cardRaised, 55);
    Place(face.GetNode(), {anchor, 0.5F}, {110, 110});
    Icon(face.GetNode(), "Icon", glyph, 64, theme.text);
    auto* button = face.GetNode().AddComponent<engine::ui::Button>();
    engine::ui::SelectableLook look;
    look.pressedScale = theme.pressedScale;
    look.releaseSeconds = theme.releaseSeconds;
    button->SetLook(look);
    return &Clicking(*button);
  };
  picker->leftButton = arrow("Left", "chevron_left", 0);
  picker->rightButton = arrow("Right", "chevron_right", 1);
  picker->leftButton->OnClick.Connect(picker, &UIChallengeDatePicker::OnLeftButton);
  picker->rightButton->OnClick.Connect(picker, &UIChallengeDatePicker::OnRightButton);
  Label& label = kit::Text(root, "Date", "", theme, kit::TextRole::Title);
  engine::TextStyle style = label.Style();
  style.size = 60;
  style.maxSize = 60;
  style.vertical = engine::VerticalAlign::Middle;
  style.wrap = false;
  label.SetStyle(style);
  Styled(label, &kit::Theme::text);
  // Leaves 130 on either side: the arrow's 110 and a gap of 20.
  label.GetRectTransform().Stretch(130, 0, 130, 0);
  picker->dateLabel = &label;
}

// Builds the first calendar's grid: a card, on it a node with the grid layout, and in that a node
// for the lines. The day cells are not made here; the grid gets a template for them.
void GridOld(Node& root) {
  const kit::Theme& theme = Theme();
  auto& rect = RectTransform::Of(root);
  auto* face = root.AddComponent<Image>();
  face->SetSprite(kit::RoundedSprite(theme.cornerRadius));
  face->SetType(Image::Type::Sliced);
  // Leaves touches to the cells and to the scroll's viewport behind the card.
  face->SetRaycastTarget(false);
  Styled(*face, &kit::Theme::card);
  auto* grid = root.AddComponent<UIChallengeGridOld>();
  grid->rectTransform = &rect;
  grid->countInRow = 7;
  // Two spacings, the same amount by which the cells' rectangle is narrower than the card, one on
  // each side.
  grid->gridOffset = 2 * theme.spacing;
  grid->cellTemplate = engine::Template("ChallengeCellOld", ChallengeCells::CellOld);

  RectTransform& cells = kit::Fill(root, "Cells");
  cells.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -theme.spacing}, {-2 * theme.spacing, 0}});
  grid->gridRectTransform = &cells;
  grid->grid = cells.GetNode().AddComponent<engine::ui::GridLayoutGroup>();

  RectTransform& lines = kit::Fill(cells.GetNode(), "Lines");
  auto* controller = lines.GetNode().AddComponent<UIChallengeGridLines>();
  auto* ignore = lines.GetNode().AddComponent<engine::ui::LayoutElement>();
  ignore->SetIgnoreLayout(true);  // laid over the cells, not among them
  controller->rectTransform = &lines;
  controller->color = theme.line;
  controller->lineWidth = theme.lineWidth;
  // Captures nothing, so the template can be used long after this function has returned; Styled
  // fetches the themes anew for each line.
  controller->lineTemplate = engine::Template("ChallengeGridLine", [](Node& line) {
    RectTransform::Of(line);
    auto* image = line.AddComponent<Image>();
    image->SetRaycastTarget(false);
    Styled(*image, &kit::Theme::line);
    line.AddComponent<UIChallengeGridLine>();
  });
  grid->gridLinesController = controller;
}

// Builds the first calendar from the same frame, cups, scroll and empty card. The date picker and
// the grid are passed on as templates, so the content is still empty when this returns.
void CalendarV1(Node& root) {
  Frame(root, "Daily puzzles");
  auto* screen = root.AddComponent<UIChallengeScreenOld>();
  screen->canvas = &root;
  screen->cups = &Cups(root);
  RectTransform* content = nullptr;
  engine::ui::ScrollView& view = Scroll(root, content, false);
  auto* scroll = view.GetNode().AddComponent<UIChallengeScrollOld>();
  scroll->scroll = &view;
  scroll->rectTransform = &RectTransform::Of(view.GetNode());
  scroll->contentRectTransform = content;
  screen->scroll = scroll;
  screen->datePickerTemplate = engine::Template("ChallengeDatePicker", DatePicker);
  screen->gridControllerTemplate = engine::Template("ChallengeGridOld", GridOld);
  screen->emptyLabel = &EmptyCalendar(root);
}

// Builds the pop-up that lies over a locked calendar. The scrim comes first and the card over it;
// the clip is on the card alone, so showing and hiding it does not animate the scrim.
void LockedPopUp(Node& root) {
  const kit::Theme& theme = Theme();
  RectTransform::Of(root).Stretch();
  auto* popUp = root.AddComponent<UIChallengeLockedPopUp>();
  // Catches every touch: the calendar below cannot be used while it is locked.
  Styled(*kit::Fill(root, "Scrim").GetNode().AddComponent<Image>(), &kit::Theme::background, 0.94F);
  Image& card = Card(root, "Card", &kit::Theme::card, theme.cornerRadius);
  Place(card.GetNode(), {0.5F, 0.5F}, {880, 560});
  card.GetRectTransform().SetPivot({0.5F, 0.5F});
  popUp->card = card.GetNode().AddComponent<kit::Clip>();
  popUp->card->SetDurations(theme.showSeconds, theme.hideSeconds);
  Label& lock = Icon(card.GetNode(), "Icon", "lock_clock", 120, theme.accent);
  Place(lock.GetNode(), {0.5F, 1}, {160, 160}, {0, -50});
  Label& title = Localized(kit::Text(card.GetNode(), "Title", "Daily puzzles", theme, kit::TextRole::Title),
                           "challenge_title", true);
  Styled(title, &kit::Theme::text);
  // Measured from the top of the 560 unit card: icon 50 to 210, title 220 to 320, description 320
  // to 520.
  Place(title.GetNode(), {0.5F, 1}, {800, 100}, {0, -220});
  Label& text = kit::Text(card.GetNode(), "Description", "", theme);
  engine::TextStyle style = text.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  text.SetStyle(style);
  Styled(text, &kit::Theme::textMuted);
  Place(text.GetNode(), {0.5F, 0}, {760, 200}, {0, 40});
  // Unlike the title, this label has no picker: its sentence contains a count, so the pop-up gets
  // the label, the id and the format instead.
  popUp->description = &text;
  popUp->localizationId = "challenge_locked_text";
  // The count is used twice, once as itself and once to choose the word: 1 gives "1 more level", 3
  // gives "3 more levels".
  popUp->translateFormat = "Complete {0} more {0|level|levels} to open the daily puzzles.";
}

// The menu's daily-challenge tab: it makes its calendar when it is preloaded or first opened.
void Tab(Node& root) {
  RectTransform::Of(root).Stretch();
  root.AddComponent<Challenge::UI::UIChallengeTab>();
}

}  // namespace

// Links each path to its builder, so it has to run before one of these paths is requested. The
// builders are passed as functions and make no nodes yet. Both calendar versions are registered
// side by side, each under its own path.
void RegisterChallengeTemplates() {
  engine::Templates::Register("UI/MainMenu/Tabs/DailyChallenge", Tab);
  engine::Templates::Register(fmt::format("UI/Screens/{0}", Foundation::UI::UIKeys::Screens::ChallengeUnlocked),
                              ChallengeUnlocked);
  engine::Templates::Register("UI/Challenges/ChallengeV1", CalendarV1);
  engine::Templates::Register("UI/Challenges/ChallengeV2", CalendarV2);
  engine::Templates::Register("UI/LockedChallengePopUp", LockedPopUp);
}

}  // namespace Quarnel::Pellion::Authored
