/*
 * Assembles a demonstration screen of widgets in code and wires their events to a Panel component
 * on the root node. Build creates the component first, because the event connections and the
 * stored widget pointers need it, then adds the widgets and finally fills in the counter text.
 * After that, control runs through the callbacks: button presses change the counter and redraw it,
 * the switch rewrites its label, and the slider drives the progress bar. The animator's beat event
 * raises a separate counter.
 */
#include "Panel.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Kit.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace showcase {
namespace {

using namespace engine;
using namespace engine::ui;

const kit::Theme& Look() { return kit::GetTheme("default"); }

// A rectangle of `size` centred at `centre` in its parent's space.
RectTransform& Box(Node& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
  RectTransform& rect = RectTransform::Of(*Node::Create(name, &parent));
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(centre);
  return rect;
}

// Slicing keeps the corners at `radius` while the middle stretches to `size`. A radius of half the
// height rounds the ends fully: 44 by 44 with 22 is a circle, 130 by 70 with 35 a pill.
Image& Rounded(Node& parent, const std::string& name, glm::vec2 centre, glm::vec2 size, glm::vec4 color, float radius) {
  auto* image = Box(parent, name, centre, size).GetNode().AddComponent<Image>();
  image->SetSprite(kit::RoundedSprite(radius));
  image->SetType(Image::Type::Sliced);
  image->SetColor(color);
  return *image;
}

Label& Words(Node& parent, const std::string& name, const std::string& text, glm::vec2 centre, glm::vec2 size,
             kit::TextRole role) {
  Label& label = kit::Text(parent, name, text, Look(), role);
  RectTransform::Of(label.GetNode()).SetSizeDelta(size);
  RectTransform::Of(label.GetNode()).SetAnchoredPosition(centre);
  return label;
}

// The star breathes: a looping clip on its scale, with a beat event at the top of each breath.
std::shared_ptr<AnimatorController> Breathing() {
  auto clip = std::make_shared<AnimationClip>("Breathe", 1.6F, /*loop=*/true);
  // Starts and ends at 1, so the loop has no jump; the peak at 0.8 coincides with the event below.
  // Using the same curve on both axes keeps the star round.
  const Curve curve({{0, 1}, {0.8F, 1.35F}, {1.6F, 1}});
  // The track finds its target by name, so this must stay equal to the name Build gives the star.
  clip->AddTrack("Star", property::ScaleX(), curve);
  clip->AddTrack("Star", property::ScaleY(), curve);
  clip->AddEvent(0.8F, "Beat");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({.name = "Breathe", .clip = clip});
  return controller;
}

}  // namespace

Panel& Panel::Build() {
  const kit::Theme& theme = Look();
  Node* root = Node::Create("Showcase UI");
  root->AddComponent<Canvas>();
  auto* panel = root->AddComponent<Panel>();

  Words(*root, "Title", "Glintora showcase", {0, 920}, {1000, 110}, kit::TextRole::Title);
  Label& caption = Words(*root, "Caption", "Widgets, text, a tween, an animator, particles and a lit mesh", {0, 820},
                         {900, 110}, kit::TextRole::Caption);
  caption.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
  caption.SetWrap(true);
  caption.SetColor(theme.textMuted);

  Rounded(*root, "Star", {0, -80}, {44, 44}, theme.accent, 22);
  // On the panel's node, so that the beat reaches the panel.
  auto* animator = root->AddComponent<Animator>();
  animator->SetController(Breathing());
  // The name must match the clip's event. The lambda holds a bare pointer to the panel, and it is
  // registered on that same panel.
  panel->RegisterAnimationEvent("Beat", [panel](const AnimationEvent& /*event*/) { ++panel->beats_; });

  Node& card = kit::Panel(*root, "Card", theme).GetNode();
  RectTransform::Of(card).SetSizeDelta({980, 880});
  // Children are placed from the card's centre, which leaves them 490 to either side and 440 up
  // and down.
  RectTransform::Of(card).SetAnchoredPosition({0, -600});

  Button& press = kit::PushButton(card, "Press", "Press me", theme);
  RectTransform::Of(press.GetNode()).SetSizeDelta({430, 130});
  RectTransform::Of(press.GetNode()).SetAnchoredPosition({-225, 330});
  press.OnClick.Connect(panel, &Panel::Press);
  Button& reset = kit::PushButton(card, "Reset", "Reset", theme, kit::ButtonKind::Secondary);
  RectTransform::Of(reset.GetNode()).SetSizeDelta({430, 130});
  RectTransform::Of(reset.GetNode()).SetAnchoredPosition({225, 330});
  reset.OnClick.Connect(panel, &Panel::Reset);
  // Left empty here; ShowCount writes the text at the end of Build.
  panel->count_ = &Words(card, "Count", "", {0, 210}, {900, 70}, kit::TextRole::Body);
  panel->count_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);

  Image& switchBack = Rounded(card, "Sound", {-360, 100}, {130, 70}, theme.cardRaised, 35);
  auto* toggle = switchBack.GetNode().AddComponent<Toggle>();
  Image& knob = Rounded(switchBack.GetNode(), "Knob", {30, 0}, {58, 58}, theme.accent, 29);
  // The knob lies over the switch, so it must not catch the pointer in place of the toggle's own
  // image.
  knob.SetRaycastTarget(false);
  toggle->SetTargetGraphic(&switchBack);
  toggle->SetCheck(&knob);
  // Set silently, since Toggled writes to toggleLabel_, which is not assigned until further down.
  // The label's initial text has to agree with this state.
  toggle->SetIsOnWithoutNotify(true);
  toggle->OnValueChanged.Connect(panel, &Panel::Toggled);
  panel->toggleLabel_ = &Words(card, "Sound Label", "Sound on", {80, 100}, {600, 70}, kit::TextRole::Body);

  Image& track = Rounded(card, "Volume", {0, -10}, {860, 18}, theme.line, 9);
  auto* slider = track.GetNode().AddComponent<Slider>();
  RectTransform& fill = RectTransform::Of(Rounded(track.GetNode(), "Fill", {0, 0}, {0, 0}, theme.accent, 9).GetNode());
  // Anchors in opposite corners together with a size of zero make the fill follow the size of the
  // track.
  fill.SetAnchorMin({0, 0});
  fill.SetAnchorMax({1, 1});
  Image& handle = Rounded(track.GetNode(), "Handle", {0, 0}, {60, 60}, theme.text, 30);
  handle.SetRaycastTarget(false);
  slider->SetFillRect(&fill);
  slider->SetHandleRect(&RectTransform::Of(handle.GetNode()));
  // Silent for the same reason: Slid uses bar_, which does not exist yet. The bar's starting fill
  // below repeats this 0.6 by hand, so change both together.
  slider->SetValueWithoutNotify(0.6F);
  slider->OnValueChanged.Connect(panel, &Panel::Slid);

  Rounded(card, "Progress Track", {0, -100}, {860, 26}, theme.line, 13);
  panel->bar_ = Box(card, "Progress", {0, -100}, {860, 26}).GetNode().AddComponent<Image>();
  panel->bar_->SetColor(theme.accent);
  panel->bar_->SetType(Image::Type::Filled);
  panel->bar_->SetFillMethod(Image::FillMethod::Horizontal);
  panel->bar_->SetFillAmount(0.6F);

  RectTransform& view = Box(card, "List", {0, -300}, {860, 240});
  view.GetNode().AddComponent<RectMask>();
  auto* back = view.GetNode().AddComponent<Image>();
  back->SetColor(theme.cardRaised);
  auto* scroll = view.GetNode().AddComponent<ScrollView>();
  RectTransform& content = Box(view.GetNode(), "Content", {0, 0}, {860, 10 * 80});
  // With pivot and anchors at the top centre, the zero position lines up the content's top edge
  // with that of the view. The content is 800 high and the view 240, which leaves 560 to scroll.
  content.SetPivot({0.5F, 1});
  content.SetAnchorMin({0.5F, 1});
  content.SetAnchorMax({0.5F, 1});
  for (int row = 0; row < 10; ++row) {
    Words(content.GetNode(), fmt::format("Row {}", row + 1), fmt::format("Row {}", row + 1),
          {0, 360 - (80 * static_cast<float>(row))}, {800, 76}, kit::TextRole::Body);
  }
  scroll->SetViewport(&view);
  scroll->SetContent(&content);

  // Needs count_, so it comes after the label is made.
  panel->ShowCount();
  return *panel;
}

void Panel::Press() {
  ++presses_;
  ShowCount();
}

// Clears the press counter alone; the switch, the slider and the beat count keep their state.
void Panel::Reset() {
  presses_ = 0;
  ShowCount();
}

void Panel::Toggled(bool on) { toggleLabel_->SetText(on ? "Sound on" : "Sound off"); }

// Passed on unscaled, so the slider's range has to be that of a fill amount.
void Panel::Slid(float value) { bar_->SetFillAmount(value); }

// One press has its own wording; zero reads "Pressed 0 times".
void Panel::ShowCount() { count_->SetText(presses_ == 1 ? "Pressed once" : fmt::format("Pressed {} times", presses_)); }

}  // namespace showcase
