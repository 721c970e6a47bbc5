#include "authored/TutorialTemplates.h"

#include "authored/GameplayOverlayLayout.h"

#include "data/ContentSettings.h"
#include "data/styles/StylesSelectors.h"
#include "tutorial/CollectionTutorialView.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialMessage.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/Theme.h"

#include <memory>
#include <vector>

namespace Quarnel::Pellion::Authored {

namespace {

namespace kit = engine::ui::kit;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::Curve;
using engine::CurveKey;
using engine::Node;
using engine::ui::RectTransform;

const kit::Theme& Look() { return kit::GetTheme("default"); }

// Shows the night sky's colour, or its near-black counterpart while "dark" is active, switching with it.
template <class G>
G& Styled(G& graphic, glm::vec4 night, glm::vec4 dark) {
  graphic.SetColor(night);
  auto* selector = graphic.GetNode().template AddComponent<StylesGraphicColorSelector>();
  selector->styles = {{"default", night}, {"dark", dark}};
  return graphic;
}

// The shade over what a tutorial step leaves out, and the rim that keeps the white hand readable.
constexpr glm::vec4 kNightShade = kit::Hex(0x06051A, 0.72F);
constexpr glm::vec4 kDarkShade = kit::Hex(0x000000, 0.75F);
constexpr glm::vec4 kNightRim = kit::Hex(0x1B1740, 0.9F);
constexpr glm::vec4 kDarkRim = kit::Hex(0x0A0A0E, 0.9F);

// The hand's artwork is the "pan_tool_alt" icon, a hand with its index finger up; the tip of the
// finger sits at this fraction of the glyph's box from its left and bottom. The tap's ring, not rings
// drawn in the glyph, shows the touch, so that the finger leaves what it points at in sight.
constexpr float kHandSize = 230;
constexpr glm::vec2 kFingertip{0.478F, 0.862F};
constexpr float kRippleSize = 130;
constexpr float kRippleStroke = 9;
// The ring's scale at rest and at the end of its spread.
constexpr float kRippleFrom = 0.9F;
constexpr float kRippleTo = 1.3F;
constexpr float kShowSeconds = 0.25F;
constexpr float kHideSeconds = 0.2F;

engine::PropertySetter Alpha() {
  return [](Node& node, float value) {
    if (auto* group = node.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(value);
  };
}

// A curve through (time, value) points, flat at each.
Curve Keys(std::initializer_list<std::pair<float, float>> points) {
  std::vector<CurveKey> keys;
  keys.reserve(points.size());
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  return Curve(std::move(keys));
}

// The animation of one gesture (or rest) of the hand: what the artwork and the ripple do.
struct HandPose {
  Curve alpha;
  Curve scale;
  Curve rippleAlpha;
  Curve rippleScale;
  Curve pinchAlpha;
  Curve pinchScale;
};

std::shared_ptr<AnimationClip> HandClip(const std::string& name, float length, bool loop, HandPose pose) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->AddTrack("Art", Alpha(), std::move(pose.alpha));
  clip->AddTrack("Art", engine::property::Scale(), std::move(pose.scale));
  clip->AddTrack("Ripple", Alpha(), std::move(pose.rippleAlpha));
  clip->AddTrack("Ripple", engine::property::Scale(), std::move(pose.rippleScale));
  clip->AddTrack("Pinch", Alpha(), std::move(pose.pinchAlpha));
  clip->AddTrack("Pinch", engine::property::Scale(), std::move(pose.pinchScale));
  return clip;
}

HandPose Rest(float alpha) {
  return {Keys({{0, alpha}}), Keys({{0, 1}}), Keys({{0, 0}}), Keys({{0, kRippleFrom}}), Keys({{0, 0}}), Keys({{0, 1}})};
}

// One press of the finger at `at` seconds: the hand dips and a ring spreads round the point.
void Press(std::vector<std::pair<float, float>>& scale, std::vector<std::pair<float, float>>& ripple,
           std::vector<std::pair<float, float>>& rippleScale, float at) {
  scale.insert(scale.end(), {{at, 1}, {at + 0.12F, 0.86F}, {at + 0.26F, 1}});
  ripple.insert(ripple.end(), {{at + 0.08F, 0}, {at + 0.12F, 0.7F}, {at + 0.34F, 0}});
  rippleScale.insert(rippleScale.end(), {{at + 0.08F, kRippleFrom}, {at + 0.34F, kRippleTo}});
}

Curve FromPoints(const std::vector<std::pair<float, float>>& points) {
  std::vector<CurveKey> keys;
  keys.reserve(points.size());
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  return Curve(std::move(keys));
}

HandPose Taps(int count, float length) {
  std::vector<std::pair<float, float>> scale{{0, 1}};
  std::vector<std::pair<float, float>> ripple{{0, 0}};
  std::vector<std::pair<float, float>> rippleScale{{0, kRippleFrom}};
  for (int i = 0; i < count; ++i) Press(scale, ripple, rippleScale, 0.2F + 0.32F * static_cast<float>(i));
  scale.emplace_back(length, 1);
  ripple.emplace_back(length, 0);
  rippleScale.emplace_back(length, kRippleFrom);
  return {Keys({{0, 1}}),          FromPoints(scale), FromPoints(ripple),
          FromPoints(rippleScale), Keys({{0, 0}}),    Keys({{0, 1}})};
}

// Two fingers drawing apart (zoom in) or together (zoom out), shown by the pinch arrows.
HandPose Pinch(bool in) {
  const float from = in ? 0.75F : 1.2F;
  const float to = in ? 1.2F : 0.75F;
  return {Keys({{0, 0}}),
          Keys({{0, 1}}),
          Keys({{0, 0}}),
          Keys({{0, kRippleFrom}}),
          Keys({{0, 0}, {0.15F, 1}, {1.1F, 1}, {1.35F, 0}, {1.6F, 0}}),
          Keys({{0, from}, {0.2F, from}, {1.1F, to}, {1.6F, to}})};
}

std::shared_ptr<const AnimatorController> HandController() {
  struct Cache {
    std::shared_ptr<const AnimatorController> controller;
  };
  auto& cache = engine::RunStatic<Cache>::Get();
  if (cache.controller) return cache.controller;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Hidden", HandClip("Hidden", 0, false, Rest(0))});
  auto show = HandClip("Show", kShowSeconds, false,
                       {Keys({{0, 0}, {kShowSeconds, 1}}), Keys({{0, 1.3F}, {kShowSeconds, 1}}), Keys({{0, 0}}),
                        Keys({{0, kRippleFrom}}), Keys({{0, 0}}), Keys({{0, 1}})});
  show->AddEvent(kShowSeconds, TutorialHand::ShowEndEvent);
  controller->AddState({"Showing", show});
  controller->AddState({"Shown", HandClip("Shown", 0, false, Rest(1))});
  auto hide = HandClip("Hide", kHideSeconds, false,
                       {Keys({{0, 1}, {kHideSeconds, 0}}), Keys({{0, 1}, {kHideSeconds, 1.15F}}), Keys({{0, 0}}),
                        Keys({{0, kRippleFrom}}), Keys({{0, 0}}), Keys({{0, 1}})});
  hide->AddEvent(kHideSeconds, TutorialHand::HideEndEvent);
  controller->AddState({"Hidding", hide});
  controller->AddState({"Tap", HandClip("Tap", 1.1F, true, Taps(1, 1.1F))});
  controller->AddState({"DoubleTap", HandClip("DoubleTap", 1.5F, true, Taps(2, 1.5F))});
  controller->AddState({"ZoomIn", HandClip("ZoomIn", 1.6F, true, Pinch(true))});
  controller->AddState({"ZoomOut", HandClip("ZoomOut", 1.6F, true, Pinch(false))});
  for (const char* trigger : {"Show", "Hide", "Tap", "DoubleTap", "ZoomIn", "ZoomOut"}) controller->AddTrigger(trigger);
  controller->AddTransition({"", "Showing", "Show"});
  controller->AddTransition({"", "Hidding", "Hide"});
  controller->AddTransition({"Showing", "Shown", ""});
  controller->AddTransition({"Hidding", "Hidden", ""});
  // A gesture asked for while the hand comes in waits for it to be in.
  for (const char* from : {"Hidden", "Shown", "Tap", "DoubleTap", "ZoomIn", "ZoomOut"}) {
    for (const char* gesture : {"Tap", "DoubleTap", "ZoomIn", "ZoomOut"})
      controller->AddTransition({from, gesture, gesture});
  }
  cache.controller = controller;
  return controller;
}

engine::ui::Label& Icon(Node& parent, const std::string& name, const std::string& icon, float size, glm::vec4 color) {
  return kit::Icon(parent, name, icon, Look(), size, color, 1.0F);
}

// The hand's node stands on its fingertip: every child is placed around that point.
void Hand(Node& root) {
  RectTransform& rect = RectTransform::Of(root);
  rect.SetAnchorMin({0.5F, 0.5F});
  rect.SetAnchorMax({0.5F, 0.5F});
  rect.SetPivot({0.5F, 0.5F});
  rect.SetSizeDelta({0, 0});
  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetController(HandController());
  auto* hand = root.AddComponent<TutorialHand>();
  hand->animator = animator;
  hand->movementSpeed = 1100;
  hand->worldMovementSpeed = 0.55F;

  engine::ui::Image& ripple = kit::Panel(root, "Ripple", Look());
  ripple.SetColor(kit::Hex(0xFFFFFF, 0.9F));
  ripple.SetRaycastTarget(false);
  ripple.GetNode().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  hand->ripple = &ripple;
  hand->rippleSize = kRippleSize;
  hand->rippleStroke = kRippleStroke;
  hand->SetTargetSize({0, 0});

  Node* art = Node::Create("Art", &root);
  RectTransform::Of(*art).SetSizeDelta({0, 0});
  art->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  // The glyph's box is placed so that its fingertip falls on the node's origin.
  const glm::vec2 offset = (glm::vec2(0.5F) - kFingertip) * kHandSize;
  // A dark rim keeps the white hand readable over a white star or a light picture.
  for (const glm::vec2 rim : {glm::vec2(-5, 0), glm::vec2(5, 0), glm::vec2(0, -5), glm::vec2(0, 5)}) {
    engine::ui::Label& edge = Styled(Icon(*art, "Rim", "pan_tool_alt", kHandSize, kNightRim), kNightRim, kDarkRim);
    edge.GetRectTransform().SetSizeDelta({kHandSize, kHandSize});
    edge.GetRectTransform().SetAnchoredPosition(offset + rim);
  }
  engine::ui::Label& icon = Icon(*art, "Icon", "pan_tool_alt", kHandSize, kit::Hex(0xFFFFFF));
  icon.GetRectTransform().SetSizeDelta({kHandSize, kHandSize});
  icon.GetRectTransform().SetAnchoredPosition(offset);
  hand->art = art;
  hand->artReach = {kFingertip.y * kHandSize, (1 - kFingertip.y) * kHandSize};

  Node* pinch = Node::Create("Pinch", &root);
  RectTransform::Of(*pinch).SetSizeDelta({0, 0});
  pinch->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  for (const glm::vec2 rim : {glm::vec2(-5, 0), glm::vec2(5, 0), glm::vec2(0, -5), glm::vec2(0, 5)})
    Styled(Icon(*pinch, "Rim", "pinch", kHandSize, kNightRim), kNightRim, kDarkRim)
        .GetRectTransform()
        .SetAnchoredPosition(rim);
  Icon(*pinch, "Icon", "pinch", kHandSize, kit::Hex(0xFFFFFF));
  for (auto* label : pinch->GetComponentsInChildren<engine::ui::Label>(true))
    label->GetRectTransform().SetSizeDelta({kHandSize, kHandSize});
}

std::shared_ptr<const AnimatorController> MessageController() {
  struct Cache {
    std::shared_ptr<const AnimatorController> controller;
  };
  auto& cache = engine::RunStatic<Cache>::Get();
  if (cache.controller) return cache.controller;
  const auto clip = [](const char* name, float length, Curve alpha, Curve scale) {
    auto made = std::make_shared<AnimationClip>(name, length);
    made->AddTrack("", Alpha(), std::move(alpha));
    made->AddTrack("", engine::property::Scale(), std::move(scale));
    return made;
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Hidden", clip("Hidden", 0, Keys({{0, 0}}), Keys({{0, 0.92F}}))});
  auto show = clip("Show", 0.3F, Curve::EaseInOut(0, 0, 0.3F, 1), Curve::EaseInOut(0, 0.92F, 0.3F, 1));
  show->AddEvent(0.3F, TutorialHand::ShowEndEvent);
  controller->AddState({"Showing", show});
  controller->AddState({"Shown", clip("Shown", 0, Keys({{0, 1}}), Keys({{0, 1}}))});
  auto hide = clip("Hide", 0.2F, Curve::EaseInOut(0, 1, 0.2F, 0), Curve::EaseInOut(0, 1, 0.2F, 0.96F));
  hide->AddEvent(0.2F, TutorialHand::HideEndEvent);
  controller->AddState({"Hidding", hide});
  controller->AddTrigger("Show");
  controller->AddTrigger("Hide");
  controller->AddTransition({"", "Showing", "Show"});
  controller->AddTransition({"", "Hidding", "Hide"});
  controller->AddTransition({"Showing", "Shown", ""});
  controller->AddTransition({"Hidding", "Hidden", ""});
  cache.controller = controller;
  return controller;
}

// A rounded card with a centred label; it lets touches through to the board.
TutorialMessage& Bubble(Node& root, glm::vec2 size, float padding, float textSize) {
  const kit::Theme& theme = Look();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(size);
  auto* image = root.AddComponent<engine::ui::Image>();
  image->SetSprite(kit::RoundedSprite(theme.cornerRadius));
  image->SetType(engine::ui::Image::Type::Sliced);
  // Light on the night sky; on near black a raised dark card, as the other cards there are.
  Styled(*image, kit::Hex(0xF4F1FF, 0.96F), kit::Hex(0x262631, 0.97F));
  image->SetRaycastTarget(false);
  root.AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetController(MessageController());
  auto* message = root.AddComponent<TutorialMessage>();
  message->animator = animator;
  message->image = image;
  message->backgroundCornerRadius = theme.cornerRadius;

  engine::ui::Label& label = kit::Text(root, "Label", "", theme, kit::TextRole::Body);
  label.GetRectTransform().Stretch(padding, padding * 0.6F, padding, padding * 0.6F);
  engine::TextStyle style = label.Style();
  style.font = theme.strongFace;
  style.size = textSize;
  style.horizontal = engine::HorizontalAlign::Center;
  style.vertical = engine::VerticalAlign::Middle;
  style.bestFit = true;
  style.minSize = textSize * 0.6F;
  style.maxSize = textSize;
  label.SetStyle(style);
  Styled(label, kit::Hex(0x1B1740), kit::GetTheme("dark").text);
  label.SetRaycastTarget(false);
  message->label = &label;
  return *message;
}

// The in-level bubble: under the level's top bar, across the board's upper edge.
void GameplayMessage(Node& root) {
  constexpr float top = 300;
  constexpr float height = 250;
  // The board's viewport keeps its stars below this reach.
  static_assert(top + height == kTutorialBubbleReach);
  TutorialMessage& message = Bubble(root, {920, height}, 48, 48);
  RectTransform& rect = message.RectTransform();
  rect.SetAnchorMin({0.5F, 1});
  rect.SetAnchorMax({0.5F, 1});
  rect.SetPivot({0.5F, 1});
  rect.SetAnchoredPosition({0, -top});
  // The small hand of the zoom tutorial, below the text when shown.
  Node* hand = Node::Create("Hand", &root);
  Hand(*hand);
  RectTransform& handRect = RectTransform::Of(*hand);
  // Low enough to leave the text its half, high enough that the pinch stays inside the card.
  handRect.SetAnchorMin({0.5F, 0.3F});
  handRect.SetAnchorMax({0.5F, 0.3F});
  hand->SetLocalScale(glm::vec3(0.55F));
  hand->GetComponent<TutorialHand>()->SetTargetsLayer(TutorialHand::Layer::UI);
}

// The small bubble that stands over a star.
void GameplayMessageWithoutPaddings(Node& root) {
  TutorialMessage& message = Bubble(root, {310, 160}, 16, 40);
  RectTransform& rect = message.RectTransform();
  rect.SetAnchorMin({0.5F, 0.5F});
  rect.SetAnchorMax({0.5F, 0.5F});
}

std::shared_ptr<const AnimatorController> FadeController() {
  struct Cache {
    std::shared_ptr<const AnimatorController> controller;
  };
  auto& cache = engine::RunStatic<Cache>::Get();
  if (cache.controller) return cache.controller;
  auto fade = std::make_shared<AnimationClip>("FadeIn", 0.3F);
  fade->AddTrack("", Alpha(), Curve::EaseInOut(0, 0, 0.3F, 1));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"FadeIn", fade});
  cache.controller = controller;
  return controller;
}

// Darkens the level and catches every touch but those of what is brought in front of it.
void HardBackground(Node& root) {
  RectTransform::Of(root).Stretch();
  auto* shade = root.AddComponent<engine::ui::Image>();
  Styled(*shade, kNightShade, kDarkShade);
  root.AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  root.AddComponent<engine::Animator>()->SetController(FadeController());
}

// A copy of one of the menu's buttons, centred so that it takes the size it is given; inactive until the
// view chooses it.
void Copy(Node& root, const char* address, const char* name) {
  Node* copy = engine::Templates::Instantiate(address, &root);
  if (copy == nullptr) return;
  copy->SetName(name);
  RectTransform& rect = RectTransform::Of(*copy);
  rect.SetAnchorMin({0.5F, 0.5F});
  rect.SetAnchorMax({0.5F, 0.5F});
  rect.SetPivot({0.5F, 0.5F});
  copy->SetActive(false);
}

// Over the whole menu: a dark layer that catches every touch, and the copies of the buttons to point at.
void CollectionTutorial(Node& root) {
  RectTransform::Of(root).Stretch();
  auto* view = root.AddComponent<CollectionTutorialView>();
  RectTransform& shade = kit::Fill(root, "Background");
  Styled(*shade.GetNode().AddComponent<engine::ui::Image>(), kNightShade, kDarkShade);
  view->background = shade.GetNode().AddComponent<engine::ui::CanvasGroup>();
  // Clear until the view's first frame fades it in: the frame the overlay is made in draws no shade.
  view->background->SetAlpha(0);
  view->fadeInDuration = 0.35F;
  // Below a level's number, which fills the middle of its button; below the random button's dice, left of
  // its words.
  view->buttonFingertip = {0.5F, 0.2F};
  view->randomButtonFingertip = {0.135F, 0.22F};
  Copy(root, CollectionTutorialAddresses::LevelButton, "LevelButton");
  Copy(root, CollectionTutorialAddresses::RandomLevelButton, "RandomLevelButton");
}

}  // namespace

void RegisterTutorialTemplates() {
  engine::Templates::Register(TutorialTemplateAddresses::CollectionTutorial, CollectionTutorial);
  engine::Templates::Register(TutorialTemplateAddresses::Hand, Hand);
  engine::Templates::Register(TutorialTemplateAddresses::GameplayMessage, GameplayMessage);
  engine::Templates::Register(TutorialTemplateAddresses::GameplayMessageWithoutPaddings,
                              GameplayMessageWithoutPaddings);
  engine::Templates::Register(TutorialTemplateAddresses::HardBackground, HardBackground);
}

void SetTutorialTemplates(ContentSettings& settings) {
  settings.tutorialHandTemplate = TutorialTemplateAddresses::Hand;
  settings.tutorialGameplayMessageTemplate = TutorialTemplateAddresses::GameplayMessage;
  settings.tutorialGameplayMessageWithoutPaddingsTemplate = TutorialTemplateAddresses::GameplayMessageWithoutPaddings;
  settings.hardTutorialBackground = TutorialTemplateAddresses::HardBackground;
}

}  // namespace Quarnel::Pellion::Authored
