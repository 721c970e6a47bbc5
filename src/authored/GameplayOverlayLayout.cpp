/*
 * Builds the HUD of a level under a canvas: an off-screen arrow, a top bar with return, progress
 * and hint text, and a bottom bar with undo, hint and zoom. Each builder lays out its nodes, adds
 * the game component and fills in that component's pointers; BuildGameplayOverlay then connects
 * the parts it needs to GameplayOverlay. The root stays inactive until all of this is done.
 * Animations reach their targets by node path, so renaming a node means changing its clips too.
 */
#include "authored/GameplayOverlayLayout.h"

#include "authored/StyleFollowing.h"
#include "core/ButtonFeedback.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/HintButtonFXIndicator.h"
#include "gameplay/hud/LevelProgressBarComponent.h"
#include "gameplay/hud/PuzzleHintLabel.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "gameplay/hud/ReturnButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "ui/widgets/RectMaskProgress.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using engine::Node;
using engine::ui::RectTransform;

// Canvas units.
constexpr float kSide = 64;           // left and right margin
constexpr float kTopInset = 44;       // from the top edge to the top row
// Both insets are also taken off the bars' heights below, so each bar ends exactly where its HUD
// band does.
constexpr float kBottomInset = 64;    // from the bottom edge to the buttons' lower edge
constexpr float kTopButton = 136;     // the return button
constexpr float kBottomButton = 168;  // undo and zoom
constexpr float kHintButton = 196;    // the main helper, a little larger
constexpr float kIconSize = 76;
constexpr float kTrackHeight = 24;
constexpr float kProgressWidth = 600;
constexpr float kProgressHeight = 100;

// Built in the night sky's colours; FollowStyle then gives each tone the active style's, and switches
// it with the style while the level is played.
const kit::Theme& Look() { return kit::GetTheme("default"); }

// The buttons' face: a card on the sky.
glm::vec4 FaceColour(const kit::Theme& theme) { return theme.card; }

RectTransform& Rect(Node& parent, const std::string& name, engine::ui::RectLayout layout) {
  RectTransform& rect = RectTransform::Of(*Node::Create(name, &parent));
  rect.SetLayout(layout);
  return rect;
}

// Gives both anchors the same point, which makes `size` the real size and not a difference to the
// parent's.
engine::ui::RectLayout At(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  return {anchor, anchor, pivot, position, size};
}

engine::ui::Label& Icon(Node& parent, const std::string& name, const std::string& icon, float size, glm::vec4 colour) {
  engine::ui::Label& label = kit::Icon(parent, name, icon, Look(), size, colour);
  // The box is 1.3 times the glyph size, about 99 units for a 76 unit icon, which leaves room
  // around the glyph.
  label.GetRectTransform().SetLayout(At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {size * 1.3F, size * 1.3F}));
  return label;
}

// Half of `size` as corner radius gives a full disc on a square and round ends on a wider shape.
// `size` must therefore be the height that the layout gives the panel, and the caller sets that
// layout.
engine::ui::Image& Round(Node& parent, const std::string& name, float size, glm::vec4 colour) {
  engine::ui::Image& image = kit::Panel(parent, name, Look());
  image.SetSprite(kit::RoundedSprite(size / 2));
  image.SetColor(colour);
  return image;
}

// --- Animations: "Show" pops the face in, "Highlight" breathes, "Default" puts it at rest ---

engine::PropertySetter GroupAlpha() {
  // Nodes without a CanvasGroup are skipped, so each animated face needs one, even where its alpha
  // is 1 from the start.
  return [](Node& node, float value) {
    if (auto* group = node.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(value);
  };
}

// Turns (time, value) pairs into curve keys, with both remaining key fields at 0.
engine::Curve Keys(std::initializer_list<std::pair<float, float>> points) {
  std::vector<engine::CurveKey> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
  return engine::Curve(std::move(keys));
}

// Makes the three states that the undo, hint and zoom controls share. `face` is the path from the
// animator's node to the child that moves.
std::shared_ptr<const engine::AnimatorController> ButtonAnimations(const std::string& face) {
  // Sets scale and alpha both, because it can cut into another clip halfway: a highlight may stop
  // at 1.1 and a show while still half transparent.
  auto rest = std::make_shared<engine::AnimationClip>("Default", 0.01F);
  rest->AddTrack(face, engine::property::Scale(), Keys({{0, 1}}));
  rest->AddTrack(face, GroupAlpha(), Keys({{0, 1}}));
  auto show = std::make_shared<engine::AnimationClip>("Show", 0.32F);
  // Grows from 0.6 past full size to 1.06 and settles at 1, while the alpha is full after 0.14 s,
  // before the overshoot.
  show->AddTrack(face, engine::property::Scale(), Keys({{0, 0.6F}, {0.2F, 1.06F}, {0.32F, 1}}));
  show->AddTrack(face, GroupAlpha(), Keys({{0, 0}, {0.14F, 1}}));
  auto highlight = std::make_shared<engine::AnimationClip>("Highlight", 1.2F, true);
  // One swell in the first 0.6 s, then as long a rest. It begins and ends at 1, so the loop has no
  // visible seam.
  highlight->AddTrack(face, engine::property::Scale(), Keys({{0, 1}, {0.3F, 1.1F}, {0.6F, 1}, {1.2F, 1}}));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState({"Default", rest}).AddState({"Show", show}).AddState({"Highlight", highlight});
  controller->AddTrigger("Show").AddTrigger("Default").AddTrigger("Highlight");
  // The first three transitions name no source state, so a trigger works whatever is playing. The
  // last names no trigger and brings Show back to rest by itself.
  controller->AddTransition({"", "Show", "Show"})
      .AddTransition({"", "Default", "Default"})
      .AddTransition({"", "Highlight", "Highlight"})
      .AddTransition({"Show", "Default", ""});
  return controller;
}

// The hint counter's bounce with the "+N" that rises above the button.
std::shared_ptr<const engine::AnimatorController> CounterAnimations() {
  // Hides the number again after a bounce. Its height needs no reset, since the next run starts
  // with its own key at 64.
  auto rest = std::make_shared<engine::AnimationClip>("Default", 0.01F);
  rest->AddTrack("Badges", engine::property::Scale(), Keys({{0, 1}}));
  rest->AddTrack("Increase", GroupAlpha(), Keys({{0, 0}}));
  auto increase = std::make_shared<engine::AnimationClip>("HighlightIncrease", 0.9F);
  // The bounce acts on "Badges" alone; "Increase" is its sibling, so the rising number is not
  // scaled along.
  increase->AddTrack("Badges", engine::property::Scale(), Keys({{0, 1}, {0.14F, 1.35F}, {0.36F, 1}}));
  increase->AddTrack("Increase", GroupAlpha(), Keys({{0, 0}, {0.12F, 1}, {0.6F, 1}, {0.9F, 0}}));
  // Starts at the height that BuildHint lays the label out at, and goes on rising through the
  // fade, which takes the last 0.3 s.
  increase->AddTrack("Increase", engine::property::PositionY(), Keys({{0, 64}, {0.9F, 150}}));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState({"Default", rest}).AddState({"HighlightIncrease", increase});
  controller->AddTrigger("HighlightIncrease");
  controller->AddTransition({"", "HighlightIncrease", "HighlightIncrease"})
      .AddTransition({"HighlightIncrease", "Default", ""});
  return controller;
}

// A round HUD button: the node takes the taps and the press scale, its "Face" child carries the
// look and the animations.
struct RoundButton {
  engine::ui::Button* button = nullptr;
  Node* face = nullptr;
};

// Splits the button in two so that scales multiply and do not overwrite each other: the press
// scales the node, the clips scale "Face". A press at 0.92 during a highlight's peak of 1.1 shows
// 1.012.
RoundButton MakeRoundButton(Node& parent, const std::string& name, const std::string& icon, float size,
                            engine::ui::RectLayout layout) {
  const kit::Theme& theme = Look();
  RectTransform& rect = Rect(parent, name, layout);
  Node& node = rect.GetNode();
  RectTransform& faceRect = kit::Fill(node, "Face");
  faceRect.GetNode().AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Image& face = Round(faceRect.GetNode(), "Disc", size, FaceColour(theme));
  face.GetRectTransform().Stretch();
  // The icon grows with the button: 76 on the 168 unit buttons, about 62 on the return button and
  // about 89 on the hint button.
  Icon(faceRect.GetNode(), "Icon", icon, kIconSize * size / kBottomButton, theme.text);
  auto* button = node.AddComponent<engine::ui::Button>();
  engine::ui::SelectableLook look;
  look.pressed = glm::vec4(0.8F, 0.8F, 0.8F, 1);
  look.disabled = glm::vec4(0.7F, 0.7F, 0.7F, 0.45F);
  look.pressedScale = 0.92F;
  look.releaseSeconds = theme.releaseSeconds;
  button->SetLook(look);
  // The pressed and disabled looks act on the disc. Unlike the decorative panels elsewhere, the
  // disc is not switched off as a raycast target.
  button->SetTargetGraphic(&face);
  return {button, &faceRect.GetNode()};
}

// --- The top bar ---

void BuildReturn(Node& top) {
  RoundButton made =
      MakeRoundButton(top, "Return", "arrow_back", kTopButton, At({0, 1}, {0, 1}, {0, 0}, {kTopButton, kTopButton}));
  Node& node = made.button->GetNode();
  node.AddComponent<ButtonFeedback>();
  // Gets the button that MakeRoundButton put on this same node.
  node.AddComponent<ReturnButton>()->button = made.button;
}

// Builds the pill from back to front: glow, card, track with its fill and flicker, then the texts.
// The bar component sits on the root from the start, but its pointers are set at the end, once the
// parts exist.
LevelProgressBarComponent& BuildProgress(Node& top) {
  const kit::Theme& theme = Look();
  // A pill centred in the top row, of one width on every screen so that a tablet's stays short.
  RectTransform& rect =
      Rect(top, "Progress", At({0.5F, 1}, {0.5F, 0.5F}, {0, -kTopButton / 2}, {kProgressWidth, kProgressHeight}));
  Node& root = rect.GetNode();
  auto* bar = root.AddComponent<LevelProgressBarComponent>();

  // A soft halo in the accent around the pill that flashes when a segment completes.
  engine::ui::Image& glow = kit::Panel(root, "Glow", theme);
  // The glow reaches 12 past the pill on every side, so its radius is 50 + 12 = 62, half of its
  // height of 124.
  glow.SetSprite(kit::RoundedSprite((kProgressHeight / 2) + 12));
  // The accent's tone at alpha 0, so no halo shows until something raises it.
  glow.SetColor(glm::vec4(glm::vec3(theme.accent), 0));
  glow.SetRaycastTarget(false);
  glow.GetRectTransform().Stretch(-12, -12, -12, -12);

  engine::ui::Image& card = Round(root, "Card", kProgressHeight, FaceColour(theme));
  card.SetRaycastTarget(false);
  card.GetRectTransform().Stretch();

  engine::ui::Image& track = kit::Panel(root, "Track", theme);
  track.SetSprite(kit::RoundedSprite(kTrackHeight / 2));
  track.SetColor(glm::vec4(glm::vec3(theme.text), 0.14F));
  track.SetRaycastTarget(false);
  // Runs from 44 to 450 in the 600 wide pill: the width is 600 - 44 - 150 = 406. The 150 on the
  // right is room for the percentage.
  track.GetRectTransform().SetLayout({{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {44, 0}, {-44 - 150, kTrackHeight}});

  RectTransform& fillRect = kit::Fill(track.GetNode(), "Fill");
  // The mask goes on the parent and the coloured pill beneath it, so the fill can be cut without
  // squeezing the pill's round ends.
  fillRect.GetNode().AddComponent<engine::ui::RectMask>();
  engine::ui::Image& filler = kit::Panel(fillRect.GetNode(), "Filler", theme);
  filler.SetSprite(kit::RoundedSprite(kTrackHeight / 2));
  filler.SetColor(theme.accent);
  filler.SetRaycastTarget(false);
  filler.GetRectTransform().Stretch();
  auto* progress = fillRect.GetNode().AddComponent<RectMaskProgress>();
  progress->SetFiller(&filler);
  // Starts empty, in step with the "0%" text below.
  progress->SetFillAmount(0);

  // The full bar lights up once the picture is complete.
  RectTransform& flickerRect = kit::Fill(track.GetNode(), "Flicker");
  auto* flicker = flickerRect.GetNode().AddComponent<engine::ui::CanvasGroup>();
  // Invisible but laid over the whole track, so it is also kept from taking touches.
  flicker->SetAlpha(0);
  flicker->SetBlocksRaycasts(false);
  engine::ui::Image& lit = kit::Panel(flickerRect.GetNode(), "Lit", theme);
  lit.SetSprite(kit::RoundedSprite(kTrackHeight / 2));
  lit.SetColor(kit::Hex(0xFFB27A));
  lit.SetRaycastTarget(false);
  lit.GetRectTransform().Stretch();

  engine::ui::Label& percent = kit::Text(root, "Percent", "0%", theme, kit::TextRole::Button);
  engine::TextStyle style = percent.Style();
  // Size and upper limit are set together, so that the text role's own limit does not apply.
  style.size = 42;
  style.maxSize = 42;
  style.horizontal = engine::HorizontalAlign::Right;
  percent.SetStyle(style);
  percent.SetColor(theme.text);
  percent.GetRectTransform().SetLayout(At({1, 0.5F}, {1, 0.5F}, {-40, 0}, {120, 72}));

  engine::ui::Label& header = kit::Text(root, "Header", "", theme, kit::TextRole::Caption);
  // Hangs above the pill: the anchor is the pill's top edge, the pivot the label's bottom, with a
  // gap of 6. It is 600 - 88 = 512 wide.
  header.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 0}, {0, 6}, {-88, 40}});

  // The component only points at these parts. All of them are nodes under its own root.
  bar->progressBar = progress;
  bar->headerLabel = &header;
  bar->percentageLabel = &percent;
  bar->durationFill = 0.25F;
  bar->curveAnimationFill = engine::Curve::EaseInOut(0, 0, 1, 1);
  bar->progressBarBackground = &glow;
  bar->defaultAlpha = 0.55F;
  bar->accentAlpha = 0;
  bar->accentDuration = 0.6F;
  bar->curveAccent = engine::Curve::EaseInOut(0, 0, 1, 1);
  bar->canvasGroupFlicker = flicker;
  bar->flickerDuration = 0.3F;
  bar->flickerCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  bar->durationBounceIn = 0.25F;
  bar->curveBounceIn = engine::Curve::EaseInOut(0, 0, 1, 1);
  return *bar;
}

PuzzleHintLabel& BuildHintText(Node& top) {
  const kit::Theme& theme = Look();
  engine::ui::Label& text = kit::Text(top, "HintText", "", theme, kit::TextRole::Caption);
  engine::TextStyle style = text.Style();
  style.horizontal = engine::HorizontalAlign::Center;
  style.vertical = engine::VerticalAlign::Middle;
  // One line only: a long hint is fitted by shrinking it, down to size 26, and not by breaking it.
  style.wrap = false;
  style.bestFit = true;
  style.minSize = 26;
  style.maxSize = theme.captionSize;
  text.SetStyle(style);
  // Starts 18 below the return button, at 136 + 18 = 154 under the bar's top, and stays 24 inside
  // the bar on each side.
  text.GetRectTransform().SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, -kTopButton - 18}, {-2 * 24.0F, 60}});
  text.GetNode().AddComponent<engine::ui::CanvasGroup>();
  auto* hint = text.GetNode().AddComponent<PuzzleHintLabel>();
  hint->SetLabel(&text);
  return *hint;
}

// --- The bottom row ---

void BuildUndo(Node& bottom) {
  RoundButton made = MakeRoundButton(bottom, "Undo", "undo", kBottomButton,
                                     At({0, 0}, {0, 0}, {0, 0}, {kBottomButton, kBottomButton}));
  Node& node = made.button->GetNode();
  // The animator sits on the button's node, so the path is just "Face". No ButtonFeedback is
  // added, as undo answers a press by itself and would otherwise click twice.
  node.AddComponent<engine::Animator>()->SetController(ButtonAnimations("Face"));
  auto* undo = node.AddComponent<UndoButton>();
  undo->button = made.button;
}

// A small accent disc at the button's upper right: the count of hints, or the video sign without any.
engine::ui::RectTransform& Badge(Node& parent, const std::string& name) {
  const kit::Theme& theme = Look();
  // Covers its parent whole, so that two badges lie in the same place; only the disc has a fixed
  // size.
  RectTransform& rect = Rect(parent, name, engine::ui::RectLayout::Stretch());
  engine::ui::Image& disc = Round(rect.GetNode(), "Disc", 76, theme.accent);
  disc.SetRaycastTarget(false);
  disc.GetRectTransform().SetLayout(At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {76, 76}));
  return rect;
}

// Builds the button, its counter with two badges, the rising number and a separate effect label,
// then hands all of it to HintButton. Two animators are at work: one on the button for the face,
// one on the counter.
void BuildHint(Node& bottom) {
  const kit::Theme& theme = Look();
  // Lowered by 14 so that the larger button lines up with its neighbours: its centre is at 196 / 2
  // - 14 = 84, and theirs at 168 / 2 = 84.
  RoundButton made = MakeRoundButton(bottom, "Hint", "lightbulb", kHintButton,
                                     At({0.5F, 0}, {0.5F, 0}, {0, -14}, {kHintButton, kHintButton}));
  Node& node = made.button->GetNode();
  node.AddComponent<engine::Animator>()->SetController(ButtonAnimations("Face"));
  // The face's ring in the accent: the one helper that spends something.
  engine::ui::Image& ring = Round(*made.face, "Ring", kHintButton, glm::vec4(glm::vec3(theme.accent), 0.9F));
  ring.SetRaycastTarget(false);
  // Five units larger than the face on each side, so that just a thin rim is seen around the disc.
  ring.GetRectTransform().Stretch(-5, -5, -5, -5);
  // It was added after the disc and the icon, and would cover them if it were not moved behind.
  ring.GetNode().SetAsFirstSibling();

  // Part of the face, so the counter pops, breathes and fades along with it. Its centre lies 30 in
  // from the face's upper right corner.
  RectTransform& counterRect = Rect(*made.face, "Counter", At({1, 1}, {0.5F, 0.5F}, {-30, -30}, {76, 76}));
  Node& counter = counterRect.GetNode();
  RectTransform& badges = Rect(counter, "Badges", engine::ui::RectLayout::Stretch());
  RectTransform& available = Badge(badges.GetNode(), "Available");
  engine::ui::Label& count = kit::Text(available.GetNode(), "Count", "0", theme, kit::TextRole::Button);
  engine::TextStyle style = count.Style();
  style.size = 40;
  style.maxSize = 40;
  count.SetStyle(style);
  count.SetColor(theme.onAccent);
  count.GetRectTransform().Stretch();
  // Shares the place of "Available". HintButton gets both roots, one for each case.
  RectTransform& unavailable = Badge(badges.GetNode(), "Unavailable");
  engine::ui::Label& video = Icon(unavailable.GetNode(), "Video", "smart_display", 44, theme.onAccent);

  engine::ui::Label& increase = kit::Text(counter, "Increase", "", theme, kit::TextRole::Button);
  increase.SetColor(theme.accent);
  increase.GetRectTransform().SetLayout(At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 64}, {160, 70}));
  // Already hidden before the counter's rest clip first runs.
  increase.GetNode().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  // Belongs on the counter node, because its clips look for "Badges" and "Increase" right below
  // it.
  auto* counterAnimator = counter.AddComponent<engine::Animator>();
  counterAnimator->SetController(CounterAnimations());

  // A rise-and-fade for a number over the button, kept for effects that show one.
  RectTransform& fxRect = Rect(node, "HintFX", At({0.5F, 1}, {0.5F, 0}, {0, 20}, {200, 70}));
  auto* fxGroup = fxRect.GetNode().AddComponent<engine::ui::CanvasGroup>();
  fxGroup->SetAlpha(0);
  // The label overlaps the space above the button and must not take touches there.
  fxGroup->SetBlocksRaycasts(false);
  engine::ui::Label& fxLabel = kit::Text(fxRect.GetNode(), "Label", "", theme, kit::TextRole::Button);
  fxLabel.SetColor(theme.accent);
  fxLabel.GetRectTransform().Stretch();
  auto* fx = node.AddComponent<HintButtonFXIndicator>();
  fx->targetCanvasGroup = fxGroup;
  fx->targetRectTransform = &fxRect;
  fx->label = &fxLabel;
  fx->duration = 0.4F;
  // The same offset as in the layout above, so the first frame does not jump; from there it rises
  // 90 units in 0.4 s.
  fx->from = {0, 20};
  fx->to = {0, 110};
  fx->positionCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  // Just the label's node is switched off. The indicator component sits on the button and stays
  // active.
  fxRect.GetNode().SetActive(false);

  // Added last, when every part it points to exists.
  auto* hint = node.AddComponent<HintButton>();
  hint->hintsCounter = &count;
  hint->hintsIncreaseLabel = &increase;
  hint->availableRoot = &available;
  hint->unavailableRoot = &unavailable;
  hint->counterAnimator = counterAnimator;
  hint->iconGetHintsByVideo = &video;
  hint->button = made.button;
}

// The zoom pair: one pill, out on the left and in on the right.
void BuildZoom(Node& bottom) {
  const kit::Theme& theme = Look();
  // Two halves of 168 and a gap of 8 make 344.
  const float width = 2 * kBottomButton + 8;
  RectTransform& rect = Rect(bottom, "Zoom", At({1, 0}, {1, 0}, {0, 0}, {width, kBottomButton}));
  Node& node = rect.GetNode();
  RectTransform& faceRect = kit::Fill(node, "Face");
  faceRect.GetNode().AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Image& pill = Round(faceRect.GetNode(), "Pill", kBottomButton, FaceColour(theme));
  // The pill lets touches through to the two invisible halves, which are the actual buttons.
  pill.SetRaycastTarget(false);
  pill.GetRectTransform().Stretch();
  engine::ui::Image& divider = kit::Panel(faceRect.GetNode(), "Divider", theme);
  divider.SetColor(theme.line);
  divider.SetRaycastTarget(false);
  // 168 - 64 = 104 high, so the divider stops 32 short of the pill's edge at both ends.
  divider.GetRectTransform().SetLayout(At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {theme.lineWidth, kBottomButton - 64}));

  // Builds one tappable half. `anchorX` is its left edge as a share of the pill: 0 covers 0 to 0.5
  // and 0.5 covers 0.5 to 1, each 172 wide. The returned button belongs to the scene tree.
  const auto half = [&](const std::string& name, const std::string& icon, float anchorX) {
    RectTransform& side =
        Rect(faceRect.GetNode(), name, {{anchorX, 0}, {anchorX + 0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    auto* hit = side.GetNode().AddComponent<engine::ui::Image>();
    hit->SetColor(glm::vec4(1, 1, 1, 0));  // takes the taps; the pill is the look
    Icon(side.GetNode(), "Icon", icon, kIconSize, theme.text);
    auto* button = side.GetNode().AddComponent<engine::ui::Button>();
    engine::ui::SelectableLook look;
    // White leaves the colour as it is, so a press shows only in the scale of 0.9.
    look.pressed = glm::vec4(1, 1, 1, 1);
    look.pressedScale = 0.9F;
    look.releaseSeconds = theme.releaseSeconds;
    button->SetLook(look);
    side.GetNode().AddComponent<ButtonFeedback>();
    return button;
  };
  auto* zoom = node.AddComponent<ZoomButton>();
  // Left decreases and right increases, both by the same step of 1.
  zoom->decreaseButton = half("ZoomOut", "remove", 0);
  zoom->increaseButton = half("ZoomIn", "add", 0.5F);
  zoom->zoomDelta = 1;
  // One animator for the pair: both halves are children of "Face" and so move as one.
  node.AddComponent<engine::Animator>()->SetController(ButtonAnimations("Face"));
}

// --- The off-screen arrow ---

std::shared_ptr<const engine::AnimatorController> ArrowAnimations() {
  // Keeps the arrow transparent until the first show. No transition leads back here; Hide ends at
  // the same alpha of 0.
  auto hidden = std::make_shared<engine::AnimationClip>("Hidden", 0.01F);
  hidden->AddTrack("Arrow/Face", GroupAlpha(), Keys({{0, 0}}));
  auto show = std::make_shared<engine::AnimationClip>("Show", 0.2F);
  show->AddTrack("Arrow/Face", engine::property::Scale(), Keys({{0, 0.5F}, {0.2F, 1}}));
  show->AddTrack("Arrow/Face", GroupAlpha(), Keys({{0, 0}, {0.12F, 1}}));
  // Placed at the clip's last moment, as is the event in Hide, so that it reports a finished
  // movement. Changing a clip's length means moving its event.
  show->AddEvent(0.2F, "Animator_OnShowed");
  auto hide = std::make_shared<engine::AnimationClip>("Hide", 0.15F);
  hide->AddTrack("Arrow/Face", engine::property::Scale(), Keys({{0, 1}, {0.15F, 0.5F}}));
  hide->AddTrack("Arrow/Face", GroupAlpha(), Keys({{0, 1}, {0.15F, 0}}));
  hide->AddEvent(0.15F, "Animator_OnHidden");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState({"Hidden", hidden}).AddState({"Show", show}).AddState({"Hide", hide});
  controller->AddTrigger("Show").AddTrigger("Hide");
  // Either trigger works from any state, so a show can cut off a hide halfway; it then starts
  // again from scale 0.5 and alpha 0.
  controller->AddTransition({"", "Show", "Show"}).AddTransition({"", "Hide", "Hide"});
  return controller;
}

// Rides the inner edge of the board's area and points at a star that still needs lines out of view.
// Its rectangle covers the board's area exactly, so that its view bounds are the camera's.
void BuildOffscreenArrow(Node& root) {
  const kit::Theme& theme = Look();
  RectTransform& area = Rect(root, "BoardArea", engine::ui::RectLayout::Stretch());
  // These insets are the ones that BuildGameplayScene gives the viewport.
  area.Stretch(kBoardSide, kHudBottomBand, kBoardSide, kHudTopBand);
  RectTransform& helperRect = Rect(area.GetNode(), "Offscreen", engine::ui::RectLayout::Stretch());
  RectTransform& arrow = Rect(helperRect.GetNode(), "Arrow", At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {96, 96}));
  RectTransform& faceRect = kit::Fill(arrow.GetNode(), "Face");
  auto* group = faceRect.GetNode().AddComponent<engine::ui::CanvasGroup>();
  group->SetAlpha(0);
  // The arrow lies over the board, and touches have to reach the board beneath it.
  group->SetBlocksRaycasts(false);
  engine::ui::Image& disc = Round(faceRect.GetNode(), "Disc", 72, FaceColour(theme));
  disc.SetRaycastTarget(false);
  disc.GetRectTransform().SetLayout(At({0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {72, 72}));
  Icon(faceRect.GetNode(), "Icon", "navigation", 48, theme.accent);
  auto* animator = helperRect.GetNode().AddComponent<engine::Animator>();
  animator->SetController(ArrowAnimations());
  auto* helper = helperRect.GetNode().AddComponent<PuzzleOffscreenHelper>();
  // The helper gets the outer "Arrow" node while the clips change only its "Face", so placing the
  // arrow and animating it do not disturb each other.
  helper->SetPointer(&arrow);
  helper->SetAnimator(animator);
  // Selects the closest star as the one to point at.
  helper->SetVertexType(PuzzleOffscreenHelper::VertexType::Closest);
}

}  // namespace

void BuildGameplayOverlay(engine::Node& canvasRoot) {
  Node* root = Node::Create("GameplayOverlay", &canvasRoot);
  // Off while the tree is being built, so that it becomes active only once all the components have
  // their pointers.
  root->SetActive(false);
  RectTransform::Of(*root).Stretch();
  auto* raycaster = root->AddComponent<engine::ui::CanvasGroup>();
  auto* overlay = root->AddComponent<GameplayOverlay>();
  // Comes before the bars among the root's children.
  BuildOffscreenArrow(*root);

  // Hangs 44 below the top edge and is as much lower than the band, so its lower edge falls on the
  // band's; 64 stay free at each side.
  RectTransform& top =
      Rect(*root, "TopBar", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -kTopInset}, {-2 * kSide, kHudTopBand - kTopInset}});
  BuildReturn(top.GetNode());
  LevelProgressBarComponent& bar = BuildProgress(top.GetNode());
  PuzzleHintLabel& hintText = BuildHintText(top.GetNode());

  // Mirrors the top bar: it starts 64 above the lower edge and ends where the bottom band does.
  RectTransform& bottom = Rect(
      *root, "BottomBar", {{0, 0}, {1, 0}, {0.5F, 0}, {0, kBottomInset}, {-2 * kSide, kHudBottomBand - kBottomInset}});
  BuildUndo(bottom.GetNode());
  BuildHint(bottom.GetNode());
  BuildZoom(bottom.GetNode());

  engine::ui::Label& debug = kit::Text(*root, "DebugID", "", Look(), kit::TextRole::Caption);
  debug.GetRectTransform().SetLayout(At({1, 0}, {1, 0}, {-24, 8}, {300, 40}));

  overlay->raycaster = raycaster;
  // Found by its node name, so BuildHint has to run first and must keep calling the node "Hint".
  overlay->hintButton = bottom.GetNode().Find("Hint")->GetComponent<HintButton>();
  overlay->hintLabel = &hintText;
  overlay->progressBarComponent = &bar;
  overlay->debugIDLabel = &debug;
  // After the last graphic is made, so that every tone gets the active style's colour, and before
  // the root is shown.
  FollowStyle(*root);
  root->SetActive(true);
}

}  // namespace Quarnel::Pellion::Authored
