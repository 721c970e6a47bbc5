/*
 * Builds the full-screen announcement that the daily puzzles have opened. ChallengeUnlocked puts
 * the screen component on the root, then stacks a scrim, a card with title, picture and text, and
 * a full-size node that holds a copy of the calendar button. It points the screen component's
 * fields at the parts that change at run time, such as the spinner, the preview and the button.
 * The stacking order matters, since the button copy has to lie over the scrim to receive a tap.
 */
#include "authored/challenge/AnnouncementTemplate.h"

#include "authored/Clicking.h"
#include "authored/challenge/ChallengeLook.h"
#include "challenge/tab/UIChallengeTab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Clip.h"
#include "engine/ui/kit/Kit.h"
#include "modules/movasi/LocalizationPickers.h"

namespace Quarnel::Pellion::Authored {

namespace {

using namespace ChallengeLook;
using engine::Node;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;

// The label keeps the caller's English text at first; the picker sits on the same node and gets
// the label together with the id of its translation.
Label& Localized(Label& label, const std::string& id, bool bold) {
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

// A look-alike of the bar's challenge button, which the hand taps: the menu's own sits under the scrim.
Pellion::UI::UIBottomBarToggleButton& ToggleCopy(Node& parent) {
  const kit::Theme& theme = Theme();
  Node& node = *Node::Create("DailyChallenge", &parent);
  RectTransform::Of(node).SetSizeDelta({260, 200});
  // Invisible, but it makes the whole 260 by 200 area take the tap, not just the painted pill,
  // whose own raycast is turned off below.
  auto* hit = node.AddComponent<Image>();
  hit->SetColor(glm::vec4(0));
  auto* button = node.AddComponent<engine::ui::Button>();
  engine::ui::SelectableLook look;
  look.pressedScale = theme.pressedScale;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  Clicking(*button);
  auto* toggle = node.AddComponent<Pellion::UI::UIBottomBarToggleButton>();
  toggle->button = button;
  toggle->tab = Pellion::UI::MainMenuTab::DailyChallenge;
  // The radius is half of the 88 height set next, so the ends of the pill are full half circles.
  Image& pill = Card(node, "Pill", &kit::Theme::accent, 44);
  Place(pill.GetNode(), {0.5F, 1}, {168, 88}, {0, -26});
  pill.GetRectTransform().SetPivot({0.5F, 1});
  pill.SetRaycastTarget(false);
  Label& glyph = Icon(node, "Icon", "calendar_month", 64, theme.onAccent);
  Place(glyph.GetNode(), {0.5F, 1}, {80, 80}, {0, -30});
  glyph.GetRectTransform().SetPivot({0.5F, 1});
  toggle->glyph = &glyph;
  Label& label = kit::Text(node, "Label", "Daily", theme, kit::TextRole::Caption);
  engine::TextStyle style = label.Style();
  style.font = theme.strongFace;
  style.horizontal = engine::HorizontalAlign::Center;
  label.SetStyle(style);
  label.SetColor(theme.text);
  // Stretched across the bottom: 260 - 16 = 244 wide, and from 34 to 90 units above the lower
  // edge.
  label.GetRectTransform().SetLayout({{0, 0}, {1, 0}, {0.5F, 0}, {0, 34}, {-16, 56}});
  toggle->label = &label;
  // The copy is handed over hidden; the screen keeps it in _toggleButton and can show it when it
  // is needed.
  node.SetActive(false);
  return *toggle;
}

}  // namespace

void ChallengeUnlocked(Node& root) {
  const kit::Theme& theme = Theme();
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<Challenge::UI::UIChallengeUnlockedScreen>();
  screen->ownCamera = canvas;
  RectTransform& cover = kit::Fill(root, "Cover");
  auto* scrim = cover.GetNode().AddComponent<Image>();
  Styled(*scrim, &kit::Theme::scrim);  // catches every touch but the copy's
  auto* clip = cover.GetNode().AddComponent<kit::Clip>();
  clip->SetDurations(theme.showSeconds, theme.hideSeconds);
  screen->animator = clip;

  Image& card = Card(cover.GetNode(), "Card", &kit::Theme::card, theme.cornerRadius);
  card.GetRectTransform().SetLayout({{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 180}, {900, 1040}});
  Label& title = Localized(kit::Text(card.GetNode(), "Title", "Daily puzzles are open!", theme, kit::TextRole::Title),
                           "challenge_unlocked_title", true);
  Styled(title, &kit::Theme::text);
  title.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -50}, {-2 * theme.margin, 180}});
  // Two lines at most: a long translation shrinks inside its box instead of running onto the picture.
  engine::TextStyle titleStyle = title.Style();
  // The normal size is the upper limit, so a short title never grows; a long one may shrink to 60
  // percent, for example from 80 to 48.
  titleStyle.bestFit = true;
  titleStyle.maxSize = titleStyle.size;
  titleStyle.minSize = titleStyle.size * 0.6F;
  titleStyle.vertical = engine::VerticalAlign::Middle;
  title.SetStyle(titleStyle);
  Image& frame = Card(card.GetNode(), "Preview", &kit::Theme::cardRaised, theme.cornerRadius);
  // The card's 1040 units are shared out from the top: title 50 to 230, picture 250 to 770, text
  // 780 to 980. Changing one height means moving its neighbours.
  frame.GetRectTransform().SetLayout({{0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, -250}, {520, 520}});
  Label& spinner = Icon(frame.GetNode(), "Spinner", "autorenew", 120, theme.textMuted);
  screen->_spinner = &spinner.GetNode();
  RectTransform& picture = kit::Fill(frame.GetNode(), "Picture", theme.spacing);
  auto* preview = picture.GetNode().AddComponent<UIPuzzleIconRenderer>();
  preview->SetRaycastTarget(false);
  screen->_preview = preview;
  Label& text =
      Localized(kit::Text(card.GetNode(), "Text", "A new picture every day. Tap the calendar to play today's.", theme),
                "challenge_unlocked_text", false);
  engine::TextStyle style = text.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  text.SetStyle(style);
  Styled(text, &kit::Theme::textMuted);
  text.GetRectTransform().SetLayout({{0, 0}, {1, 0}, {0.5F, 0}, {0, 60}, {-2 * theme.margin, 200}});

  // Made after the card, so that what it holds lies above both the card and the scrim.
  RectTransform& place = kit::Fill(cover.GetNode(), "Root");
  screen->_root = &place;
  screen->_toggleButton = &ToggleCopy(place.GetNode());
}

}  // namespace Quarnel::Pellion::Authored
