/*
 * Builds the small pop-ups and the two loaders as node trees in code, and registers their builders
 * with the engine's templates by address. A builder gets a root node, puts a canvas and its screen
 * component on it through Screen, makes the widgets beneath, and hands the screen pointers to the
 * parts it works with. Most pop-ups take a kit PopUp as their animator, the loaders a Clip, and
 * the dialog lays out its own background and card. Buttons are either connected here to a method
 * of the screen or passed to the screen as pointers. RegisterScreenTemplates is the one way in,
 * and it also calls the registration of three other groups.
 */
#include "authored/screens/ScreenTemplates.h"

#include "authored/Clicking.h"
#include "authored/ScenesTabLayout.h"
#include "authored/StyleFollowing.h"
#include "authored/challenge/ChallengeTemplates.h"
#include "authored/screens/LevelCompleteTemplates.h"

#include "core/Director.h"
#include "data/StylesManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Clip.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"
#include "modules/movasi/LocalizationPickers.h"
#include "ui/screens/InfoPopUps.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/UIDialogPopUpScreen.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "ui/screens/UISettingsScreen.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using engine::Node;
using engine::ui::Button;
using engine::ui::Label;
using namespace Quarnel::Pellion::UI;

// The widgets are built with the "default" theme whichever style is active. Only a colour that is
// stored as a plain value goes through ActiveLook instead.
const kit::Theme& Look() { return kit::GetTheme("default"); }

// For what is coloured once, when the screen is made, rather than by a selector.
const kit::Theme& ActiveLook() {
  // The styles manager may be absent; the "default" theme then stands in, so a screen can still be
  // built.
  const auto styles = Director::Styles();
  return kit::GetTheme(styles ? styles->ActiveStyle() : "default");
}

// The screen's own canvas: the stack sets its depth.
template <class T>
T& Screen(Node& root) {
  // T needs an ownCamera member that can take the canvas. Both components sit on the root, and the
  // pointer is set before any builder adds content.
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<T>();
  screen->ownCamera = canvas;
  return *screen;
}

// A label whose authored text is replaced by the localization's, in the current language.
Label& Localized(Label& label, const std::string& id, bool bold) {
  // The picker sits on the label's own node and points back at that label, so the two belong to
  // the same node. The label is returned so that calls can be chained.
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

Label& Title(Node& card, const std::string& id, const std::string& english) {
  return Localized(kit::Text(card, "Title", english, Look(), kit::TextRole::Title), id, true);
}

// The label starts empty: its text comes later, from the screen, from a picker, or from SetText as
// in RewardedLevel.
Label& Body(Node& card, const std::string& name) {
  Label& label = kit::Text(card, name, "", Look());
  // The style is copied, changed and set again, so the settings other than the alignment stay as
  // the kit made them.
  engine::TextStyle style = label.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  label.SetStyle(style);
  return label;
}

// The node is named "Close" whatever the caption says, "OK" included. The caption is reached
// through the button's child "Label", which has to exist and carry a Label, since the result is
// used unchecked. The caller decides what a click does.
Button& CloseButton(Node& card, const std::string& id, const std::string& english) {
  Button& button = ClickingPushButton(card, "Close", english, Look());
  Localized(*button.GetNode().Find("Label")->GetComponent<Label>(), id, true);
  return button;
}

kit::PopUp& PopUpOf(Node& root) { return kit::PopUp::Make(root, "PopUp", Look()); }

void NoInternet(Node& root) {
  auto& screen = Screen<UINoInternetScreen>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  Title(popUp.Card(), "no_internet_title", "No connection");
  screen.textLabel = &Body(popUp.Card(), "Text");
  CloseButton(popUp.Card(), "screens_close", "Close").OnClick.Connect(&screen, &UINoInternetScreen::Hide);
  using Type = UINoInternetScreenType;
  // A row holds the reason, the English text and then the localization id. None has the general
  // wording, and the other rows name what the player was trying to open or get. A new reason needs
  // its own row here.
  screen.data = {
      {Type::None, "Connect to the internet and try again.", "no_internet_text"},
      {Type::Gameplay, "Connect to the internet to get a hint.", "no_internet_hint"},
      {Type::Collection, "Connect to the internet to open this picture.", "no_internet_level"},
      {Type::DailyPuzzle, "Connect to the internet to open this day.", "no_internet_daily"},
      {Type::Scenes, "Connect to the internet to open this scene.", "no_internet_scene"},
  };
}

void AdvertisingInfo(Node& root) {
  auto& screen = Screen<UIAdvertisingInfoScreen>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  // The header is made without Title, because Title would bind one fixed localization id, while
  // here the heading belongs to the data row.
  screen.headerLabel = &kit::Text(popUp.Card(), "Title", "", Look(), kit::TextRole::Title);
  screen.textLabel = &Body(popUp.Card(), "Text");
  CloseButton(popUp.Card(), "screens_close", "Close").OnClick.Connect(&screen, &UIAdvertisingInfoScreen::Hide);
  // In this row the localization id comes before its English text, first for the header and then
  // for the body, which is the reverse of the order in NoInternet's rows.
  screen.data = {{UIAdvertisingInfoScreenType::RewardedVideoNotLoaded, "ad_info_title", "Video not ready",
                  "ad_info_text", "There is no video to watch just now. Please try again in a moment."}};
}

void CompleteToUnlock(Node& root) {
  auto& screen = Screen<UICompleteToUnlockScreen>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  Title(popUp.Card(), "complete_to_unlock_title", "Locked");
  screen.label = &Body(popUp.Card(), "Text");
  screen.localizationId = "complete_to_unlock_text";
  // The count appears twice: as the number itself, and as a choice between two word forms, so that
  // 1 can read "level" and 3 "levels". A translation has to keep argument 0 for the number.
  screen.translateFormat = "Complete {0} more {0|level|levels} to unlock this.";
  CloseButton(popUp.Card(), "info_ok", "OK").OnClick.Connect(&screen, &UICompleteToUnlockScreen::Hide);
}

// This pop-up has no title, and its label gets neither text nor a localization id here, so whoever
// shows it has to supply the message.
void Info(Node& root) {
  auto& screen = Screen<UIInfoPopup>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  screen.label = &Body(popUp.Card(), "Text");
  CloseButton(popUp.Card(), "info_ok", "OK").OnClick.Connect(&screen, &UIInfoPopup::Hide);
}

// This builder does without PopUpOf: the screen is handed the background's CanvasGroup and the
// card's node separately. The background is made first and the card after it as a sibling; the
// background takes touches, so it has to stay beneath the card or the buttons could not be
// reached.
void Dialog(Node& root) {
  const kit::Theme& theme = Look();
  auto& screen = Screen<UIDialogPopUpScreen>(root);
  engine::ui::RectTransform& scrim = kit::Fill(root, "Background");
  auto* shade = scrim.GetNode().AddComponent<engine::ui::Image>();
  shade->SetColor(glm::vec4(0, 0, 0, 1));  // faded to its value by the screen; it catches every touch
  screen.background = scrim.GetNode().AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Image& card = kit::Panel(root, "PopUpRoot", theme);
  // Only the width is fixed. The height starts at 0 and the fitter below sets it from the column's
  // preferred height, so a longer description makes a taller card.
  card.GetRectTransform().SetSizeDelta({900, 0});
  kit::Column(card.GetNode(), theme);
  card.GetNode().AddComponent<engine::ui::ContentSizeFitter>()->SetMode(engine::ui::Axis::Vertical,
                                                                        engine::ui::FitMode::PreferredSize);
  screen.popUpRoot = &card.GetNode();
  screen.description = &Body(card.GetNode(), "Description");
  Button& submit = ClickingPushButton(card.GetNode(), "Submit", "OK", theme);
  Button& cancel = ClickingPushButton(card.GetNode(), "Cancel", "Cancel", theme, kit::ButtonKind::Secondary);
  // The screen gets the two caption labels, not the buttons. The captions have no localization
  // picker here, so "OK" and "Cancel" stay until something sets other text.
  screen.submit = submit.GetNode().Find("Label")->GetComponent<Label>();
  screen.cancel = cancel.GetNode().Find("Label")->GetComponent<Label>();
  submit.OnClick.Connect(&screen, &UIDialogPopUpScreen::OnClickSubmit);
  cancel.OnClick.Connect(&screen, &UIDialogPopUpScreen::OnClickCancel);
}

// Makes one settings row, with the caption at the left and the switch after it, and fills in the
// parts SettingsToggle works with. It sets no on or off state; the caller stores the returned
// toggle in the screen.
SettingsToggle& Toggle(Node& card, const std::string& name, const std::string& id, const std::string& english) {
  const kit::Theme& theme = Look();
  Node* row = Node::Create(name, &card);
  engine::ui::RectTransform::Of(*row);
  kit::Height(*row, 110);
  auto& rowGroup = kit::Row(*row, theme);
  engine::ui::LinearLayout settings = rowGroup.Settings();
  // Without this the row would stretch the switch to its own 110 height instead of leaving it at
  // 80.
  settings.expandHeight = false;
  settings.expandWidth = false;  // the label takes what the switch leaves
  rowGroup.SetSettings(settings);
  Label& label = Localized(kit::Text(*row, "Label", english, theme), id, false);
  engine::TextStyle style = label.Style();
  style.vertical = engine::VerticalAlign::Middle;
  style.wrap = false;
  label.SetStyle(style);
  // Flexible width 1 here against 0 on the switch gives the caption all the spare width, so the
  // switch keeps its 150 and the switches of the rows line up.
  kit::Height(label.GetNode(), 110).SetFlexibleWidth(1);

  engine::ui::Image& track = kit::Panel(*row, "Switch", theme);
  // The 40 is half the track's height of 80, and the knob's 30 is half its size of 60, which gives
  // a pill and a circle. Change a sprite's number together with the size it belongs to.
  track.SetSprite(kit::RoundedSprite(40));
  track.SetColor(theme.accent);  // the switch colours its track itself, from the state it shows
  kit::Width(track.GetNode(), 150).SetFlexibleWidth(0);
  kit::Height(track.GetNode(), 80);
  auto* toggle = track.GetNode().AddComponent<SettingsToggle>();
  // The button is on the track's node, so the whole track can be pressed and not just the knob.
  auto* button = track.GetNode().AddComponent<Button>();
  engine::ui::SelectableLook look;
  look.pressedScale = theme.pressedScale;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  Clicking(*button);
  engine::ui::Image& knob = kit::Panel(track.GetNode(), "Knob", theme);
  knob.SetSprite(kit::RoundedSprite(30));
  knob.SetColor(theme.text);
  // The knob lies over the track; were it a raycast target, it would take the touches meant for
  // the button on the track.
  knob.SetRaycastTarget(false);
  knob.GetRectTransform().SetSizeDelta({60, 60});
  toggle->button = button;
  toggle->track = &track;
  toggle->knob = &knob.GetRectTransform();
  toggle->onColor = theme.accent;
  // The toggle keeps this colour as a value, so it is read from the active style while the row is
  // being built.
  toggle->offColor = ActiveLook().cardRaised;
  // A 60 wide knob centred in a 150 wide track has 45 free on either side. A shift of 35 leaves a
  // margin of 10, the same as above and below it in the 80 high track.
  toggle->knobTravel = 35;
  return *toggle;
}

// No click is connected here: the privacy and close buttons go to the screen as pointers, unlike
// the pop-ups whose close button is tied straight to Hide. The toggles are handed over in the same
// way.
void Settings(Node& root) {
  const kit::Theme& theme = Look();
  auto& screen = Screen<UISettingsScreen>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  Node& card = popUp.Card();
  Title(card, "settings_title", "Settings");
  kit::Line(card, "Rule", theme);
  screen.soundsToggle = &Toggle(card, "Sounds", "settings_sounds", "Sounds");
  screen.musicToggle = &Toggle(card, "Music", "settings_music", "Music");
  screen.hapticToggle = &Toggle(card, "Haptics", "settings_haptics", "Vibration");
  kit::Line(card, "Rule2", theme);
  Button& privacy = ClickingPushButton(card, "Privacy", "Privacy choices", theme, kit::ButtonKind::Secondary);
  Localized(*privacy.GetNode().Find("Label")->GetComponent<Label>(), "settings_privacy", true);
  screen.gdprButton = &privacy;
  screen.closeButton = &CloseButton(card, "screens_close", "Close");
}

Label& Icon(Node& parent, const std::string& name, const std::string& icon, float size, glm::vec4 color) {
  return kit::Icon(parent, name, icon, Look(), size, color);
}

// The preview frame holds three layers, made in this order: the spinner, the picture, and the
// stars on top. The screen gets a pointer to each of them, so it can drive them separately.
// Nothing here sets which of them is visible at first.
void RewardedLevel(Node& root) {
  const kit::Theme& theme = Look();
  auto& screen = Screen<UIRewardedLevelScreen>(root);
  kit::PopUp& popUp = PopUpOf(root);
  screen.animator = &popUp;
  Node& card = popUp.Card();
  Title(card, "rewarded_level_title", "Bonus picture");
  // The preview's frame: the spinner until the picture is loaded, then the picture with its glare.
  engine::ui::Image& frame = kit::Panel(card, "Preview", theme);
  frame.SetColor(theme.cardRaised);
  kit::Height(frame.GetNode(), 560);
  Label& spinner = Icon(frame.GetNode(), "Spinner", "autorenew", 120, theme.textMuted);
  screen.spinner = &spinner.GetNode();
  engine::ui::RectTransform& picture = kit::Fill(frame.GetNode(), "Picture", theme.spacing);
  auto* preview = picture.GetNode().AddComponent<UIPuzzleIconRenderer>();
  preview->SetRaycastTarget(false);
  // The material is taken as a copy, given the glare shader and set back, so its other settings
  // are kept.
  engine::Material glare = preview->GetMaterial();
  glare.shader = UIRewardedLevelScreen::GlareShader;
  preview->SetMaterial(std::move(glare));
  screen.levelPreview = preview;
  Node* stars = Node::Create("Stars", &frame.GetNode());
  engine::ui::RectTransform::Of(*stars).Stretch();
  // The two stars go near opposite corners. Their vertical offsets, 200 and 210, stay inside 280,
  // half the frame's height of 560, so raise them only together with the frame.
  for (const auto& [name, at] : {std::pair{"StarA", glm::vec2(-330, 200)}, std::pair{"StarB", glm::vec2(320, -210)}}) {
    Icon(*stars, name, "auto_awesome", 64, theme.accent).GetRectTransform().SetAnchoredPosition(at);
  }
  StyledParticles(*stars);
  // The screen holds just the parent node, which carries both stars.
  screen.starsParticle = stars;
  // Body makes an empty label, so the English text is set at the end of the chain instead of being
  // passed in.
  Localized(Body(card, "Text"), "rewarded_level_text", false).SetText("Watch a short video to play this picture.");
  Button& offer = ClickingPushButton(card, "Watch", "Watch video", theme);
  Localized(*offer.GetNode().Find("Label")->GetComponent<Label>(), "rewarded_level_watch", true);
  // The offer button is handed to the screen without a click handler, while the close button below
  // is connected to Hide right here.
  screen.offerButton = &offer;
  Button& close = ClickingPushButton(card, "Close", "No, thanks", theme, kit::ButtonKind::Secondary);
  Localized(*close.GetNode().Find("Label")->GetComponent<Label>(), "rewarded_level_no_thanks", true);
  close.OnClick.Connect(&screen, &UIRewardedLevelScreen::Hide);
}

// An opaque cover in the theme's background colour. The clip sits on the cover, not on the root,
// and its two durations are the show and hide seconds, in the same order as in Spinner.
void Background(Node& root) {
  auto& loader = Screen<UIBackgroundLoader>(root);
  engine::ui::RectTransform& cover = kit::Fill(root, "Cover");
  auto* sky = cover.GetNode().AddComponent<engine::ui::Image>();
  sky->SetColor(Look().background);  // a raycast target over everything
  auto* clip = cover.GetNode().AddComponent<kit::Clip>();
  clip->SetDurations(0.25F, 0.3F);
  loader.animator = clip;
}

// Built like Background, but with the theme's see-through scrim colour and its own show and hide
// times. The icon is a child of the cover, the node that carries the clip, so it belongs to what
// the clip plays on.
void Spinner(Node& root) {
  const kit::Theme& theme = Look();
  auto& spinner = Screen<UISpinner>(root);
  engine::ui::RectTransform& cover = kit::Fill(root, "Cover");
  auto* scrim = cover.GetNode().AddComponent<engine::ui::Image>();
  scrim->SetColor(theme.scrim);
  auto* clip = cover.GetNode().AddComponent<kit::Clip>();
  clip->SetDurations(theme.showSeconds, theme.hideSeconds);
  spinner.animator = clip;
  kit::Icon(cover.GetNode(), "Icon", "autorenew", theme, 120, theme.accent, 160.0F / 120.0F);
}

}  // namespace

// Registers builders, not finished screens. The ids come from UIKeys and the two prefixes keep
// screens and loaders apart, so a template filed under the wrong prefix is not found at the
// address its stack asks for.
void RegisterScreenTemplates() {
  using Foundation::UI::UIKeys;
  const auto screen = [](const char* id) { return fmt::format("UI/Screens/{0}", id); };
  const auto loader = [](const char* id) { return fmt::format("UI/Loaders/{0}", id); };
  engine::Templates::Register(screen(UIKeys::Screens::NoInternet), Dressed(NoInternet));
  engine::Templates::Register(screen(UIKeys::Screens::AdvertisingInfo), Dressed(AdvertisingInfo));
  engine::Templates::Register(screen(UIKeys::Screens::CompleteToUnlock), Dressed(CompleteToUnlock));
  engine::Templates::Register(screen(UIKeys::Screens::Info), Dressed(Info));
  engine::Templates::Register(screen(UIKeys::Screens::Dialog), Dressed(Dialog));
  engine::Templates::Register(screen(UIKeys::Screens::Settings), Dressed(Settings));
  engine::Templates::Register(screen(UIKeys::Screens::RewardedLevel), Dressed(RewardedLevel));
  engine::Templates::Register(loader(UIKeys::Loaders::Background), Dressed(Background));
  engine::Templates::Register(loader(UIKeys::Loaders::Spinner), Dressed(Spinner));
  RegisterSceneScreenTemplates();
  RegisterChallengeTemplates();
  RegisterLevelCompleteTemplates();
}

}  // namespace Quarnel::Pellion::Authored
