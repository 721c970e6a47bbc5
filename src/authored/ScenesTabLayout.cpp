/*
 * Builds the scenes tab, the buttons of its scene row, and two screens that introduce and unlock
 * scenes. The builders take an empty node, add children and components to it, and store pointers
 * to them in the fields of the component that runs that part, so the behaviour lies in those
 * components and the structure here. Show, hide and press effects are animation clips started by
 * named triggers, and the clips report their progress through named events. The tab can be had in
 * two ways: BuildScenesTab makes it directly under a parent, and RegisterSceneScreenTemplates
 * registers it as a template beside the two screens.
 */
#include "authored/ScenesTabLayout.h"

#include "authored/Clicking.h"
#include "authored/MainMenuLayout.h"
#include "authored/MainMenuLayoutParts.h"
#include "authored/StyleFollowing.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"
#include "modules/movasi/LocalizationPickers.h"
#include "scenes/ui/ButtonElementStateHandler.h"
#include "scenes/ui/UIDioramaIcon.h"
#include "scenes/ui/UISceneDioramaView.h"
#include "scenes/ui/UISceneSelectionButton.h"
#include "scenes/ui/UISceneSelectionScroll.h"
#include "scenes/ui/UISceneSolvePieceButton.h"
#include "scenes/ui/UISceneTab.h"
#include "scenes/ui/UISceneUnlockedScreen.h"
#include "scenes/ui/UIScenesIntroScreen.h"
#include "utils/helpers/Helpers.h"
#include "utils/ui/UIScreensBase.h"
#include "utils/ui/UiHelpers.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::Authored {
namespace {

namespace kit = engine::ui::kit;
using engine::Node;
using engine::ui::Label;
using engine::ui::RectTransform;
using Foundation::Utils::AnimationEventNotifier;
using Foundation::Utils::EventNotifier;

const kit::Theme& Look() { return kit::GetTheme("default"); }

// Bottom-left anchored rectangle of a given size at a point of the parent (anchors and pivot alike).
RectTransform& Place(Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto& rect = RectTransform::Of(node);
  // One point serves as both anchors and as the pivot, so the position is the gap to that edge or
  // corner. With {0.5, 0} and {0, 70} the bottom edge lies 70 above the parent's bottom, centred.
  rect.SetLayout({anchor, anchor, anchor, position, size});
  return rect;
}

// Unlike MenuParts::Group this sets up no rect, so callers stretch, place or size the child
// themselves.
Node& Child(Node& parent, const std::string& name) { return *Node::Create(name, &parent); }

Label& Localized(Label& label, const std::string& id, bool bold) {
  auto* picker = label.GetNode().AddComponent<Modules::MovasiSDK::MovasiLocalizationPicker>();
  picker->text = &label;
  picker->localizationId = id;
  picker->isBoldFont = bold;
  return label;
}

Label& Icon(Node& parent, const std::string& name, const std::string& icon, float size, glm::vec4 color) {
  return kit::Icon(parent, name, icon, Look(), size, color);
}

engine::Curve Ease(float t0, float v0, float t1, float v1) { return engine::Curve::EaseInOut(t0, v0, t1, v1); }

// The group is looked up at each call, so the setter holds no pointer and can serve several nodes.
// On a node without a CanvasGroup it does nothing, and the fade would not show.
engine::PropertySetter GroupAlpha() {
  return [](Node& node, float value) {
    if (auto* group = node.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(value);
  };
}

// A visual of a selection button: shown and hidden by a short fade and scale, closing events relayed.
Scenes::UI::ButtonElementStateHandler& Visual(Node& button, const std::string& name, SceneSelectionButtonState states) {
  Node& node = Child(button, name);
  RectTransform::Of(node).Stretch();
  node.AddComponent<engine::ui::CanvasGroup>();
  auto controller = std::make_shared<engine::AnimatorController>();
  // Holds alpha and scale at 1 through flat curves. No trigger leads here; the two transitions
  // below go to Show and Hide.
  auto rest = std::make_shared<engine::AnimationClip>("Rest", 0.05F);
  rest->AddTrack("", GroupAlpha(), Ease(0, 1, 0.05F, 1));
  rest->AddTrack("", engine::property::Scale(), Ease(0, 1, 0.05F, 1));
  auto show = std::make_shared<engine::AnimationClip>("Show", 0.35F);
  // The alpha is full at 0.25 s, while the scale passes its goal, from 0.6 to 1.12 at 0.22 s, and
  // settles at 1 at 0.35 s. The event sits on that last moment, so "shown" is told once the
  // movement is over. Keep the event and the clip's length together when retiming.
  show->AddTrack("", GroupAlpha(), Ease(0, 0, 0.25F, 1));
  show->AddTrack("", engine::property::Scale(),
                 engine::Curve({{0, 0.6F, 0, 0}, {0.22F, 1.12F, 0, 0}, {0.35F, 1, 0, 0}}));
  show->AddEvent(0.35F, "Animator_OnEvent", "shown");
  auto hide = std::make_shared<engine::AnimationClip>("Hide", 0.2F);
  // Hiding only fades and has no scale track. Its event comes at the end as well, when the alpha
  // has reached 0.
  hide->AddTrack("", GroupAlpha(), Ease(0, 1, 0.2F, 0));
  hide->AddEvent(0.2F, "Animator_OnEvent", "hidden");
  controller->AddState({"Rest", rest}).AddState({"Show", show}).AddState({"Hide", hide});
  // State, trigger and transition are joined by these strings alone, so a rename has to reach all
  // of them.
  controller->AddTrigger("Show").AddTrigger("Hide");
  controller->AddTransition({"", "Show", "Show"}).AddTransition({"", "Hide", "Hide"});
  auto* animator = node.AddComponent<engine::Animator>();
  animator->SetController(controller);
  // On unscaled time the fade keeps its pace when the game's time is slowed or stopped.
  animator->SetUnscaledTime(true);
  auto* relay = node.AddComponent<AnimationEventNotifier>();
  auto* handler = node.AddComponent<Scenes::UI::ButtonElementStateHandler>();
  handler->states = states;
  handler->animator = animator;
  handler->animationEvents = relay;
  handler->selfNotifier = node.AddComponent<EventNotifier>();
  return *handler;
}

// A row that keeps its children at their own sizes, centred together, `spacing` apart.
void CentredRow(Node& node, float spacing) {
  auto& row = kit::Row(node, Look());
  // A copy, which takes effect through SetSettings. Without expansion the spare width is not
  // shared out among the children, so the glyph and its text stay side by side.
  engine::ui::LinearLayout settings = row.Settings();
  settings.spacing = spacing;
  settings.expandWidth = false;
  settings.expandHeight = false;
  row.SetSettings(settings);
}

// A count at the foot of a selection button with a glyph that says what it counts, centred together.
Label& CountWithGlyph(Node& parent, const std::string& name, const std::string& icon, const std::string& labelName,
                      const std::string& text) {
  const kit::Theme& theme = Look();
  Node& pair = Child(parent, name);
  // Covers the heights from 14 to 64 above the card's bottom, within the strip of 70 that the
  // scene's picture leaves free.
  Place(pair, {0.5F, 0}, {0, 14}, {220, 50});
  CentredRow(pair, 6);
  Label& glyph = kit::Icon(pair, "Icon", icon, theme, 34, theme.text, 1.2F);
  kit::Width(glyph.GetNode(), 40);
  MenuParts::Styled(glyph, MenuParts::Tone::Text);
  Label& count = kit::Text(pair, labelName, text, theme, kit::TextRole::Caption);
  MenuParts::Styled(count, MenuParts::Tone::Text);
  return count;
}

// The root is the slot that the row lays out and carries UISceneSelectionButton. The card below it
// holds the clickable, the picture and one visual for each of the three states, which lie over one
// another.
void SelectionButton(Node& root) {
  const kit::Theme& theme = Look();
  // Four of them and the row's margins fit the narrowest screen (1:2) without scrolling, so that the
  // selected one, at full size, is never cut by the edge.
  RectTransform::Of(root).SetSizeDelta({232, 272});
  // The size is declared to layout too, since the row arranges the buttons. With the row's spacing
  // of 8, four of them take 4 * 232 + 3 * 8 = 952, and the theme's margin comes on top at both
  // ends.
  kit::Width(root, 232);
  kit::Height(root, 272);
  auto* button = root.AddComponent<Scenes::UI::UISceneSelectionButton>();
  button->_rectTransform = &RectTransform::Of(root);
  engine::ui::Image& card = kit::Panel(root, "Card", theme);
  card.GetRectTransform().Stretch();
  MenuParts::Styled(card, MenuParts::Tone::CardRaised);
  auto* clickable = card.GetNode().AddComponent<engine::ui::Button>();
  // Only the pressed side is filled in; the disabled look stays at the struct's default, where
  // MenuParts::Pressable sets its own.
  engine::ui::SelectableLook look;
  look.pressed = glm::vec4(0.85F, 0.85F, 0.85F, 1);
  look.pressedScale = theme.pressedScale;
  look.releaseSeconds = theme.releaseSeconds;
  clickable->SetLook(look);
  button->_button = &Clicking(*clickable);

  Node& iconNode = Child(card.GetNode(), "Icon");
  // The insets run left, bottom, right, top. In a card of 232 by 272 they leave the picture 232 -
  // 36 = 196 wide and 272 - 88 = 184 high, with the larger gap at the foot for the counts.
  RectTransform::Of(iconNode).Stretch(18, 70, 18, 18);
  auto* icon = iconNode.AddComponent<Scenes::UI::UIDioramaIcon>();
  icon->SetRaycastTarget(false);
  button->_icon = icon;

  // Locked: the picture dimmed under a padlock and the levels it needs.
  auto& locked = Visual(card.GetNode(), "Locked", SceneSelectionButtonState::Locked);
  engine::ui::Image& shade = kit::Panel(locked.GetNode(), "Shade", theme);
  shade.GetRectTransform().Stretch();
  MenuParts::Styled(shade, MenuParts::Tone::Background, 0.72F);
  // The shade covers the whole card, so it must let touches through for a locked scene's button to
  // be pressed.
  shade.SetRaycastTarget(false);
  Icon(locked.GetNode(), "Lock", "lock", 72, theme.text).GetRectTransform().SetAnchoredPosition({0, 30});
  // The number comes with the Pictures tab's glyph: pictures to finish, not a level.
  button->_requiredLevelLabel = &CountWithGlyph(locked.GetNode(), "Needs", "grid_view", "RequiredLevel", "0");

  // Unlocked: how many of its pieces are restored, beside a piece.
  auto& unlocked = Visual(card.GetNode(), "Unlocked", SceneSelectionButtonState::Unlocked);
  Label& count = CountWithGlyph(unlocked.GetNode(), "Restored", "extension", "Progress", "0/6");
  auto* progress = unlocked.GetNode().AddComponent<Foundation::UI::BasicLabelProgressHandler>();
  progress->_label = &count;
  button->_progressHandlers.emplace_back(progress);

  // Complete: a badge in the accent.
  auto& complete = Visual(card.GetNode(), "Complete", SceneSelectionButtonState::Complete);
  Icon(complete.GetNode(), "Badge", "check_circle", 56, theme.accent).GetRectTransform().SetAnchoredPosition({0, -100});
  // Set once all three visuals exist. A visual for a further state has to be added to this list as
  // well, or the button is not told of it.
  button->_stateHandlers = {&locked, &unlocked, &complete};
}

engine::Template SelectionButtonTemplate() { return {"SceneSelectionButton", Dressed(SelectionButton)}; }

std::shared_ptr<engine::AnimatorController> SolvePieceLook() {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto rest = std::make_shared<engine::AnimationClip>("Rest", 0.05F);
  auto show = std::make_shared<engine::AnimationClip>("Show", 0.3F);
  // A pop like the one of the selection visuals, but milder: from 0.7 past the goal to 1.06 at 0.2
  // s, then to 1 at 0.3 s.
  show->AddTrack("", engine::property::Scale(), engine::Curve({{0, 0.7F, 0, 0}, {0.2F, 1.06F, 0, 0}, {0.3F, 1, 0, 0}}));
  show->AddTrack("", GroupAlpha(), Ease(0, 0, 0.18F, 1));
  show->AddEvent(0.3F, "Animator_OnEvent", "shown");
  auto hide = std::make_shared<engine::AnimationClip>("Hide", 0.2F);
  // Hide reports twice, "hiding" on its first moment and "hidden" on its last, so a listener can
  // tell the start of the fade from its end.
  hide->AddEvent(0, "Animator_OnEvent", "hiding");
  hide->AddTrack("", engine::property::Scale(), Ease(0, 1, 0.2F, 0.8F));
  hide->AddTrack("", GroupAlpha(), Ease(0, 1, 0.2F, 0));
  hide->AddEvent(0.2F, "Animator_OnEvent", "hidden");
  auto pressed = std::make_shared<engine::AnimationClip>("Pressed", 0.08F);
  // Pressed ends at 0.94 and Unpressed starts from there, so a full press and its release join
  // without a jump. Change the two values together.
  pressed->AddTrack("", engine::property::Scale(), Ease(0, 1, 0.08F, 0.94F));
  auto unpressed = std::make_shared<engine::AnimationClip>("Unpressed", 0.15F);
  unpressed->AddTrack("", engine::property::Scale(), Ease(0, 0.94F, 0.15F, 1));
  controller->AddState({"Rest", rest}).AddState({"Show", show}).AddState({"Hide", hide});
  controller->AddState({"Pressed", pressed}).AddState({"Unpressed", unpressed});
  // Each trigger leads to the state of the same name, so the four states added above must keep
  // exactly these names. Rest has no trigger.
  for (const char* trigger : {"Show", "Hide", "Pressed", "Unpressed"}) {
    controller->AddTrigger(trigger).AddTransition({"", trigger, trigger});
  }
  return controller;
}

UISceneSolvePieceButton& SolvePiece(Node& tab) {
  const kit::Theme& theme = Look();
  engine::ui::Image& face = kit::Panel(tab, "SolvePiece", theme);
  Place(face.GetNode(), {0.5F, 0}, {0, 70}, {680, theme.buttonHeight});
  face.SetColor(theme.accent);
  // The Show and Hide clips set their alpha through this group, so it has to sit on the same node
  // as the animator.
  auto* group = face.GetNode().AddComponent<engine::ui::CanvasGroup>();
  auto* button = face.GetNode().AddComponent<UISceneSolvePieceButton>();
  button->_canvasGroup = group;
  auto* animator = face.GetNode().AddComponent<engine::Animator>();
  animator->SetController(SolvePieceLook());
  animator->SetUnscaledTime(true);
  button->_animator = animator;
  button->_animationNotifier = face.GetNode().AddComponent<AnimationEventNotifier>();
  // Both labels fill the same area of the button, so only one may be active at a time. The names
  // are C strings, hence the std::string in the comparison below: it compares the text, where a
  // bare == would compare pointers. "Default" goes to the default field and the other name to the
  // in-progress one.
  for (const auto& [name, id, english] : {std::tuple{"Default", "scenes_solve_piece", "Restore a piece"},
                                          std::tuple{"InProgress", "scenes_continue_piece", "Continue the piece"}}) {
    Label& label = kit::Text(face.GetNode(), name, english, theme, kit::TextRole::Button);
    label.GetRectTransform().Stretch(theme.spacing, 0, theme.spacing, 0);
    label.SetColor(theme.onAccent);
    Localized(label, id, true);
    (std::string(name) == "Default" ? button->_defaultLabel : button->_inProgressLabel) = &label;
  }
  // The button starts with the default wording. The loop above has to have set this field first.
  button->_inProgressLabel->GetNode().SetActive(false);
  return *button;
}

void SceneIntro(Node& root) {
  const kit::Theme& theme = Look();
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<UIScenesIntroScreen>();
  screen->ownCamera = canvas;
  kit::PopUp& popUp = kit::PopUp::Make(root, "PopUp", theme);
  screen->popUp = &popUp;
  Node& card = popUp.Card();
  if (auto* face = card.GetComponent<engine::ui::Image>()) MenuParts::Styled(*face, MenuParts::Tone::Card);
  Node& picture = Child(card, "Picture");
  // The picture brings no height that this code could rely on, so the card's layout is given a
  // fixed one.
  kit::Height(picture, 420);
  auto* icon = picture.AddComponent<Scenes::UI::UIDioramaIcon>();
  icon->SetRaycastTarget(false);
  icon->SetIcon("farm");
  Localized(kit::Text(card, "Title", "Bring the scenes to life", theme, kit::TextRole::Title), "scenes_intro_title",
            true);
  Label& text = kit::Text(card, "Text", "", theme);
  engine::TextStyle style = text.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  text.SetStyle(style);
  text.SetText(
      "Every picture you finish here restores one piece of this little world. Solve all six to bring it back.");
  Localized(text, "scenes_intro_text", false);
  engine::ui::Button& go = ClickingPushButton(card, "Close", "Let's start", theme);
  // Relies on the push button keeping its text in a child named "Label"; with another name there,
  // this line would have nothing to localize.
  Localized(*go.GetNode().Find("Label")->GetComponent<Label>(), "scenes_intro_button", true);
  // The button closes the screen through the screen's own Hide, not by acting on the pop-up
  // directly.
  go.OnClick.Connect(screen, &UIScenesIntroScreen::Hide);
}

void SceneUnlocked(Node& root) {
  const kit::Theme& theme = Look();
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  auto* screen = root.AddComponent<Scenes::UI::UISceneUnlockedScreen>();
  screen->ownCamera = canvas;
  // The scrim catches every touch but the copy of the tab button, which stands above it.
  engine::ui::RectTransform& cover = kit::Fill(root, "Cover");
  MenuParts::Styled(*cover.GetNode().AddComponent<engine::ui::Image>(), MenuParts::Tone::Scrim);
  engine::ui::Image& card = kit::Panel(root, "Card", theme);
  MenuParts::Styled(card, MenuParts::Tone::Card);
  Place(card.GetNode(), {0.5F, 0.5F}, {0, 200}, {900, 900});
  kit::Column(card.GetNode(), theme);
  Node& picture = Child(card.GetNode(), "Preview");
  kit::Height(picture, 520);
  auto* preview = picture.AddComponent<Scenes::UI::UIDioramaIcon>();
  preview->SetRaycastTarget(false);
  screen->_preview = preview;
  Label& spinner = Icon(card.GetNode(), "Spinner", "autorenew", 120, theme.textMuted);
  // Starts switched off; the screen is given the node itself, so it can turn the spinner on and
  // off.
  spinner.GetNode().SetActive(false);
  screen->_spinner = &spinner.GetNode();
  Label& title = Localized(kit::Text(card.GetNode(), "Title", "Scenes unlocked!", theme, kit::TextRole::Title),
                           "scene_unlocked_title", true);
  // A long translation shrinks to the card's width instead of wrapping onto the text below.
  engine::TextStyle titleStyle = title.Style();
  titleStyle.wrap = false;
  titleStyle.bestFit = true;
  // The floor is relative to the size that the kit's title role brings: a title of 60 could shrink
  // to 36.
  titleStyle.minSize = titleStyle.size * 0.6F;
  title.SetStyle(titleStyle);
  Label& text = kit::Text(card.GetNode(), "Text", "Restore little worlds, one picture at a time.", theme);
  engine::TextStyle style = text.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  text.SetStyle(style);
  Localized(text, "scene_unlocked_text", false);
  // Made after the cover and the card, so that what is put under it stands above both of them.
  engine::ui::RectTransform& copies = kit::Fill(root, "Root");
  screen->_root = &copies;
}

}  // namespace

// Makes the tab as a child that fills `parent`. The component returned was added by ScenesTab, so
// it is there to be dereferenced, and its node is inactive: whoever shows the tab has to switch it
// on.
Scenes::UI::UISceneTab& BuildScenesTab(Node& parent) {
  Node& root = Child(parent, "ScenesTab");
  RectTransform::Of(root).Stretch();
  ScenesTab(root);
  root.SetActive(false);
  return *root.GetComponent<Scenes::UI::UISceneTab>();
}

// Stacks the tab from fixed distances. The row takes 40 to 350 from the top, and the view begins
// at 370. From the bottom, the button starts at 70, the hint takes 230 to 290, and the view ends
// at 300. Moving one part means checking its neighbours, since no layout group keeps them apart.
void ScenesTab(Node& root) {
  const kit::Theme& theme = Look();
  auto* tab = root.AddComponent<Scenes::UI::UISceneTab>();
  tab->SetType(Pellion::UI::MainMenuTab::Scenes);
  tab->eventNotifier = root.AddComponent<EventNotifier>();

  // The row of scenes across the top.
  Node& selection = Child(root, "Selection");
  auto& selectionRect = RectTransform::Of(selection);
  // Spans the full width, hung 40 below the top. The height of 310 holds a button of 272 and the
  // row's padding of 10 above and below, 292 in all.
  selectionRect.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -40}, {0, 310}});
  auto* group = selection.AddComponent<engine::ui::CanvasGroup>();
  auto* scrollView = selection.AddComponent<engine::ui::ScrollView>();
  scrollView->Settings().horizontal = true;
  scrollView->Settings().vertical = false;
  selection.AddComponent<engine::ui::RectMask>();
  scrollView->SetViewport(&selectionRect);
  Node& content = Child(selection, "Content");
  auto& contentRect = RectTransform::Of(content);
  // Centred: a row narrower than the screen rests in the middle rather than against the left edge.
  contentRect.SetLayout({{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  auto& row = kit::Row(content, theme);
  engine::ui::LinearLayout rowSettings = row.Settings();
  rowSettings.padding = {theme.margin, theme.margin, 10, 10};
  rowSettings.spacing = 8;
  rowSettings.alignment = engine::ui::Alignment::MiddleCenter;
  row.SetSettings(rowSettings);
  auto* fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
  // Only the width follows the buttons; the height comes from the anchors, which span the
  // viewport. The content starts at width 0 and, with its pivot in the middle, grows to both
  // sides.
  fitter->SetMode(engine::ui::Axis::Horizontal, engine::ui::FitMode::PreferredSize);
  scrollView->SetContent(&contentRect);
  auto* scroll = selection.AddComponent<Scenes::UI::UISceneSelectionScroll>();
  scroll->_canvasGroup = group;
  scroll->_scroll = scrollView;
  // This is the rect of the moving content, not of the viewport that carries this component.
  scroll->_rectTransform = &contentRect;
  scroll->_buttonTemplate = SelectionButtonTemplate();
  tab->selectionScroll = scroll;

  // The diorama's area, between the row and the button.
  Node& viewNode = Child(root, "View");
  RectTransform::Of(viewNode).Stretch(0, 300, 0, 370);
  auto* catcher = viewNode.AddComponent<engine::ui::Image>();
  catcher->SetColor(glm::vec4(0));  // takes the drags and taps, draws nothing
  auto* view = viewNode.AddComponent<UISceneDioramaView>();
  view->rectTransform = &RectTransform::Of(viewNode);
  view->rotationSensitivity = 0.6F;
  Label& spinner = Icon(viewNode, "Spinner", "autorenew", 120, theme.textMuted);
  view->spinner = &spinner.GetNode();
  tab->dioramaView = view;

  // The hint that it turns, just under the view.
  // The glyph and the words centred together, however long the words are in the player's language.
  Node& arrow = Child(root, "RotationArrow");
  // The hint's top edge is at 230 + 60 = 290, just 10 below the view's lower edge at 300.
  Place(arrow, {0.5F, 0}, {0, 230}, {900, 60});
  CentredRow(arrow, 14);
  kit::Width(Icon(arrow, "Icon", "360", 52, theme.textMuted).GetNode(), 52);
  Label& hint = kit::Text(arrow, "Text", "Drag to turn", theme, kit::TextRole::Caption);
  Localized(hint, "scenes_rotate_hint", false);
  // Hidden at first; the tab gets the whole node, so the glyph and the words appear and vanish
  // together.
  arrow.SetActive(false);
  tab->rotationArrow = &arrow;

  tab->solvePieceButton = &SolvePiece(root);
  // The bottom bar shows it.
  root.SetActive(false);
}

// Only stores the builders under their names; the trees are built when a template is instantiated.
// The names come from the same keys and helper that other code can use for its lookups, so they
// are not spelled out a second time here. Call it before the first lookup of these templates.
void RegisterSceneScreenTemplates() {
  engine::Templates::Register(fmt::format("UI/Screens/{0}", Foundation::UI::UIKeys::Screens::SceneIntro),
                              Dressed(SceneIntro));
  engine::Templates::Register(fmt::format("UI/Screens/{0}", Foundation::UI::UIKeys::Screens::SceneUnlocked),
                              Dressed(SceneUnlocked));
  engine::Templates::Register(MainMenuTabTemplate(Pellion::UI::MainMenuTab::Scenes), Dressed(ScenesTab));
}

}  // namespace Quarnel::Pellion::Authored
