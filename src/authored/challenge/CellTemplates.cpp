/*
 * Builds the calendar's day cells in two forms, and the block that holds one month. Each template
 * adds its component to the given root, makes the children and points the component's fields at
 * them, so that the component can later show, hide and fill them. Parts that stand for different
 * states of a day are built side by side and share a corner. Cell uses fixed sizes in canvas
 * units, while CellOld places its parts by fractions of the cell through Band and Fitted.
 */
#include "authored/challenge/CellTemplates.h"

#include "authored/Clicking.h"
#include "authored/challenge/ChallengeLook.h"
#include "challenge/UIVisibilityCalculator.h"
#include "challenge/cells/UIChallengeCell.h"
#include "challenge/cells/UIChallengeCellOld.h"
#include "challenge/months/UIChallengeMonth.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"

namespace Quarnel::Pellion::Authored::ChallengeCells {

namespace {

using namespace ChallengeLook;
using engine::Node;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;

// Gives the node a button with the calendar's press effect and passes it through Clicking. A null
// target sets no target graphic, which suits a node whose own image is invisible; the look is set
// in both cases.
Button& AddButton(Node& node, engine::ui::Graphic* target) {
  auto* button = node.AddComponent<Button>();
  engine::ui::SelectableLook look;
  look.pressed = glm::vec4(0.85F, 0.85F, 0.85F, 1);
  look.disabled = glm::vec4(1);  // a locked day keeps its colours: its lock says why it does not answer
  look.pressedScale = Theme().pressedScale;
  look.releaseSeconds = Theme().releaseSeconds;
  button->SetLook(look);
  if (target != nullptr) button->SetTargetGraphic(target);
  return Clicking(*button);
}

// A round badge with an icon, at a corner of its cell.
Image& Badge(Node& parent, const std::string& name, const std::string& glyph, glm::vec2 anchor, float side, Role face,
             glm::vec4 iconColor) {
  // Half the side as radius turns the square card into a circle: 42 for a side of 84.
  Image& disc = Card(parent, name, face, side / 2);
  // The offset points inwards from the chosen corner. Anchor {1, 0} gives {-14, 14}, so the badge
  // sits 14 units in from the right edge and 14 up from the bottom. An anchor of exactly 0.5 takes
  // the -14 branch on that axis.
  Place(disc.GetNode(), anchor, {side, side}, {anchor.x < 0.5F ? 14 : -14, anchor.y < 0.5F ? 14 : -14});
  Icon(disc.GetNode(), "Icon", glyph, side * 0.62F, iconColor).SetRaycastTarget(false);
  return disc;
}

// Makes the day's number without text, which is filled in later. Size and maxSize are set
// together, so that the title role's own limit does not remain, and wrapping is off to keep two
// digits on one line.
Label& Number(Node& parent, float size) {
  Label& label = kit::Text(parent, "Number", "", Theme(), kit::TextRole::Title);
  engine::TextStyle style = label.Style();
  style.size = size;
  style.maxSize = size;
  style.wrap = false;
  style.horizontal = engine::HorizontalAlign::Left;
  style.vertical = engine::VerticalAlign::Top;
  label.SetStyle(style);
  Styled(label, &kit::Theme::text);
  return label;
}

// Adds a picture stretched over its parent. It ignores touches, so that a tap on it reaches the
// cell's own button.
UIPuzzleIconRenderer& Picture(Node& parent, const std::string& name, bool silhouette) {
  RectTransform& rect = kit::Fill(parent, name);
  auto* picture = rect.GetNode().AddComponent<UIPuzzleIconRenderer>();
  picture->SetRaycastTarget(false);
  if (silhouette) {
    // An unfinished day shows only the outline of its picture, in a soft tone.
    picture->SetUseOnlyCustomColor(true);
    Styled(*picture, &kit::Theme::text, 0.16F);
  }
  return *picture;
}

}  // namespace

void Cell(Node& root) {
  const kit::Theme& theme = Theme();
  // The cell is a rounded card that takes the tap as a whole.
  auto& rect = RectTransform::Of(root);
  auto* face = root.AddComponent<Image>();
  face->SetSprite(kit::RoundedSprite(36));
  face->SetType(Image::Type::Sliced);
  Styled(*face, &kit::Theme::card);
  auto* cell = root.AddComponent<UIChallengeCell>();
  cell->rectTransform = &rect;
  cell->selfButton = &AddButton(root, face);

  // Both pictures sit a little below the middle, clear of the day's number.
  cell->uncomplitedPreview = &Picture(root, "Preview", true);
  // Negative, because the picture is stretched to its parent: taken as a size delta in a 300 unit
  // cell, -120 leaves a picture 180 wide, and the finished one's -84 leaves 216.
  cell->uncomplitedImageSize = {-120, -120};
  RectTransform::Of(cell->uncomplitedPreview->GetNode()).SetAnchoredPosition({0, -14});
  cell->finishedPreview = &Picture(root, "Picture", false);
  cell->finishedImageSize = {-84, -84};
  RectTransform::Of(cell->finishedPreview->GetNode()).SetAnchoredPosition({0, -14});

  Label& number = Number(root, theme.bodySize);
  Place(number.GetNode(), {0, 1}, {120, 60}, {26, -18});
  cell->numberLabel = &number;

  // Play, Continue, Rewarded and Currency share one corner and one size, so they cover each other
  // unless they are shown one at a time.
  Image& play = Badge(root, "Play", "play_arrow", {1, 0}, 84, &kit::Theme::cardRaised, theme.accent);
  cell->playButton = &AddButton(play.GetNode(), &play);
  Image& resume = Badge(root, "Continue", "hourglass_top", {1, 0}, 84, &kit::Theme::cardRaised, theme.accent);
  cell->continueButton = &AddButton(resume.GetNode(), &resume);
  Image& rewarded = Badge(root, "Rewarded", "smart_display", {1, 0}, 84, &kit::Theme::accent, theme.onAccent);
  // Connected right here, because the cell keeps just the badge's node for this one and not its
  // button.
  AddButton(rewarded.GetNode(), &rewarded).OnClick.Connect(cell, &UIChallengeCell::Unlock);
  cell->unlockByRewardedButton = &rewarded.GetNode();
  Image& currency = Badge(root, "Currency", "toll", {1, 0}, 84, &kit::Theme::cardRaised, theme.accent);
  AddButton(currency.GetNode(), &currency).OnClick.Connect(cell, &UIChallengeCell::UnlockForFree);
  cell->unlockByCureencyButton = &currency.GetNode();

  Label& lock = Icon(root, "Locked", "lock", 76, theme.textMuted);
  // Icon sets a fixed colour; Styled gives the same role again together with a selector, so that
  // the lock follows the active style.
  Styled(lock, &kit::Theme::textMuted);
  cell->lockedImage = &lock.GetNode();

  // The timer sits on a node apart from its label, so the label's node can be hidden without
  // switching off the node that carries the timer.
  Node* countdown = Node::Create("Countdown", &root);
  Place(*countdown, {0.5F, 0}, {200, 60}, {0, 40});
  auto* timer = countdown->AddComponent<UIChallengeCellTimer>();
  Label& time = kit::Text(root, "TimerLabel", "", theme, kit::TextRole::Caption);
  engine::TextStyle timeStyle = time.Style();
  timeStyle.font = theme.strongFace;
  timeStyle.horizontal = engine::HorizontalAlign::Center;
  timeStyle.vertical = engine::VerticalAlign::Middle;
  timeStyle.wrap = false;
  time.SetStyle(timeStyle);
  time.SetColor(theme.accent);
  Place(time.GetNode(), {0.5F, 0}, {220, 60}, {0, 30});
  timer->timerLabel = &time;
  cell->timer = timer;
  cell->timerLabel = &time.GetNode();

  Label& spinner = Icon(root, "Spinner", "autorenew", 64, theme.textMuted);
  Styled(spinner, &kit::Theme::textMuted);
  cell->spinner = &spinner.GetNode();

  // A circle again, 72 wide with radius 36. The badge is the same for both awards; starGold and
  // starGem hold the glyph and colour to put inside it.
  Image& starBadge = Card(root, "StarLabel", &kit::Theme::cardRaised, 36);
  Place(starBadge.GetNode(), {1, 1}, {72, 72}, {-14, -14});
  starBadge.SetRaycastTarget(false);
  Label& star = Icon(starBadge.GetNode(), "Star", "star", 48, Gold);
  cell->starLabel = &starBadge.GetNode();
  cell->starImage = &star;
  cell->starGold = {"star", Gold};
  cell->starGem = {"diamond", Gem};

  Node* hand = Node::Create("HandRoot", &root);
  Place(*hand, {0.5F, 0.5F}, {0, 0});
  cell->handRoot = hand;

  // The card and both badges lead to the same method. These lines read selfButton, playButton and
  // continueButton, so they have to come after the code that sets them.
  cell->selfButton->OnClick.Connect(cell, &UIChallengeCell::StartGame);
  cell->playButton->OnClick.Connect(cell, &UIChallengeCell::StartGame);
  cell->continueButton->OnClick.Connect(cell, &UIChallengeCell::StartGame);
}

// A band of the cell, in fractions of its side: the first calendar's cells grow with the screen's width,
// and everything in them grows with them.
RectTransform& Band(Node& node, glm::vec2 min, glm::vec2 max) {
  // With zero offset and zero size delta the anchors alone decide the rectangle: from 0.1 to 0.9
  // in a cell 140 wide is 112 units.
  auto& rect = RectTransform::Of(node);
  rect.SetLayout({min, max, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  return rect;
}

// Text or an icon as large as fits its band.
Label& Fitted(Label& label, float largest) {
  engine::TextStyle style = label.Style();
  // Best fit picks a size between 8 and `largest`, on a single line, so the text shrinks with its
  // band in narrow cells.
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = largest;
  style.wrap = false;
  style.horizontal = engine::HorizontalAlign::Center;
  style.vertical = engine::VerticalAlign::Middle;
  label.SetStyle(style);
  return label;
}

// Builds the first calendar's cell. It has no card of its own, since the grid draws one behind the
// cells; an invisible image over the whole cell takes the tap instead.
void CellOld(Node& root) {
  const kit::Theme& theme = Theme();
  auto* hit = root.AddComponent<Image>();
  hit->SetColor(glm::vec4(0));
  auto* cell = root.AddComponent<UIChallengeCellOld>();
  cell->rectTransform = &RectTransform::Of(root);
  cell->selfButton = &AddButton(root, nullptr);

  cell->finishedPreview = &Picture(root, "Picture", false);
  Band(cell->finishedPreview->GetNode(), {0.1F, 0.1F}, {0.9F, 0.9F});

  Label& number = Fitted(kit::Text(root, "Number", "", theme, kit::TextRole::Title), 96);
  Styled(number, &kit::Theme::text);
  Band(number.GetNode(), {0.08F, 0.3F}, {0.92F, 0.74F});
  cell->numberLabel = &number;

  Label& resume = Fitted(Icon(root, "Continue", "hourglass_top", 30, theme.accent), 64);
  // The upper right corner, which Continue shares with Rewarded and Star, so they are alternatives
  // there.
  Band(resume.GetNode(), {0.68F, 0.68F}, {0.96F, 0.96F});
  cell->continueButton = &AddButton(resume.GetNode(), &resume);
  cell->continueButton->OnClick.Connect(cell, &UIChallengeCellOld::Unlock);

  Label& lock = Fitted(Icon(root, "Locked", "lock", 40, theme.textMuted), 80);
  Styled(lock, &kit::Theme::textMuted, 0.7F);
  Band(lock.GetNode(), {0.34F, 0.34F}, {0.66F, 0.66F});
  cell->lockedImage = &lock.GetNode();

  Label& time = Fitted(kit::Text(root, "Countdown", "", theme, kit::TextRole::Caption), 48);
  // The style is read back from the label before the font changes, or the settings made by Fitted
  // would be lost.
  engine::TextStyle timeStyle = time.Style();
  timeStyle.font = theme.strongFace;
  time.SetStyle(timeStyle);
  time.SetColor(theme.accent);
  Band(time.GetNode(), {0.06F, 0.05F}, {0.94F, 0.27F});
  // Unlike in Cell, the timer shares the label's node here, so hiding that node affects both.
  auto* timer = time.GetNode().AddComponent<UIChallengeCellTimer>();
  timer->timerLabel = &time;
  cell->timer = timer;
  cell->paidCountdownAlpha = 0.45F;

  Label& video = Fitted(Icon(root, "Rewarded", "smart_display", 30, theme.accent), 64);
  Band(video.GetNode(), {0.68F, 0.68F}, {0.96F, 0.96F});
  cell->rewardedButton = &video.GetNode();

  Label& star = Fitted(Icon(root, "Star", "star", 40, Gold), 80);
  Band(star.GetNode(), {0.68F, 0.68F}, {0.97F, 0.97F});
  cell->starImage = &star;
  cell->starGold = {"star", Gold};
  cell->starGem = {"diamond", Gem};
}

// Builds a month as a column: a header of fixed height, and below it the node for the grid of
// days.
void Month(Node& root) {
  const kit::Theme& theme = Theme();
  auto& rect = RectTransform::Of(root);
  auto* month = root.AddComponent<UIChallengeMonth>();
  month->rectTransform = &rect;
  auto& column = kit::Column(root, theme, false);
  engine::ui::LinearLayout settings = column.Settings();
  settings.spacing = 12;
  settings.expandHeight = false;
  column.SetSettings(settings);
  month->layoutGroup = &column;

  Node* headerNode = Node::Create("Header", &root);
  RectTransform::Of(*headerNode);
  kit::Height(*headerNode, 120);
  auto* header = headerNode->AddComponent<UIChallengeCellsHeader>();
  header->rectTransform = &RectTransform::Of(*headerNode);
  Image& disc = Card(*headerNode, "IconFace", &kit::Theme::cardRaised, 44);
  Place(disc.GetNode(), {0, 0.5F}, {88, 88}, {0, 0});
  disc.GetRectTransform().SetPivot({0, 0.5F});
  Label& icon = Icon(disc.GetNode(), "Icon", "event", 54, theme.accent);
  header->icon = &icon;
  Label& label = kit::Text(*headerNode, "Label", "", theme, kit::TextRole::Title);
  engine::TextStyle style = label.Style();
  style.size = 58;
  style.maxSize = 58;
  style.wrap = false;
  style.horizontal = engine::HorizontalAlign::Left;
  style.vertical = engine::VerticalAlign::Middle;
  label.SetStyle(style);
  Styled(label, &kit::Theme::text);
  // The 88 wide disc starts at the left edge, so a label at 116 leaves a gap of 28.
  Place(label.GetNode(), {0, 0.5F}, {600, 100}, {116, 0});
  label.GetRectTransform().SetPivot({0, 0.5F});
  header->label = &label;
  // One glyph and colour for each of the twelve months. Nothing but its position ties an entry to
  // a month, so keep the order when changing one.
  header->monthIcons = {{{"ac_unit", Silver},
                         {"favorite", Gem},
                         {"local_florist", theme.accent},
                         {"umbrella", Silver},
                         {"spa", theme.accent},
                         {"wb_sunny", Gold},
                         {"beach_access", Gold},
                         {"waves", Silver},
                         {"school", theme.accent},
                         {"eco", theme.accent},
                         {"park", Silver},
                         {"celebration", Gold}}};
  month->header = header;

  Node* gridNode = Node::Create("Grid", &root);
  RectTransform::Of(*gridNode);
  auto* grid = gridNode->AddComponent<UIChallengeLevelsLayout>();
  // Three cells with two gaps take 3 * 300 + 2 * 24 = 948 units.
  grid->targetCellSize = {300, 300};
  grid->cellsSpacing = {24, 24};
  // The viewport's calculator is the nearest above: no month or list in between holds one.
  grid->visibilityCalculator = gridNode->AddComponent<UIVisibilityCalculator>();
  month->levelsLayout = grid;
}

}  // namespace Quarnel::Pellion::Authored::ChallengeCells
