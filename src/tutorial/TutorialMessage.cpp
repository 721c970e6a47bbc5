/*
 * Drives one text bubble: Show and Hide only set animator triggers, and the animator's end events
 * come back through the handlers of Awake as OnShown and OnHidden. Each Update with a follow
 * target places the bubble afresh, then moves it off another bubble and back inside the screen,
 * when those options are set. Both corrections work on world corners, and so depend on the
 * placement made just before them.
 */
#include "tutorial/TutorialMessage.h"

#include "tutorial/TutorialHand.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"

namespace Quarnel::Pellion {

void TutorialMessage::Awake() {
  RegisterAnimationEvent(TutorialHand::ShowEndEvent,
                         [this](const engine::AnimationEvent& /*event*/) { OnShown.Emit(); });
  RegisterAnimationEvent(TutorialHand::HideEndEvent,
                         [this](const engine::AnimationEvent& /*event*/) { OnHidden.Emit(); });
  if (TutorialHand* child = Hand()) child->GetNode().SetActive(false);
}

TutorialHand* TutorialMessage::Hand() {
  if (hand == nullptr) hand = GetNode().GetComponentInChildren<TutorialHand>(true);
  return hand;
}

engine::ui::Label* TutorialMessage::Label() {
  if (label == nullptr) label = GetNode().GetComponentInChildren<engine::ui::Label>(true);
  return label;
}

void TutorialMessage::Fire(const std::string& trigger) {
  if (animator != nullptr) animator->SetTrigger(trigger);
}

void TutorialMessage::Show(const std::string& message) {
  if (engine::ui::Label* text = Label()) text->SetText(message);
  Fire("Show");
}

void TutorialMessage::Hide() { Fire("Hide"); }

void TutorialMessage::SetFont(const std::string& font) {
  engine::ui::Label* text = Label();
  if (text == nullptr) return;
  engine::TextStyle style = text->Style();
  style.font = font;
  text->SetStyle(style);
}

// Moves only the lower anchor: 0.5 keeps the text out of the lower half, 0 gives that half back.
void TutorialMessage::SetLabelBottom(float anchorY) {
  engine::ui::Label* text = Label();
  if (text == nullptr) return;
  engine::ui::RectTransform& rect = text->GetRectTransform();
  rect.SetAnchorMin({rect.AnchorMin().x, anchorY});
}

void TutorialMessage::EnableHand() {
  SetLabelBottom(0.5F);
  if (TutorialHand* child = Hand()) child->GetNode().SetActive(true);
}

void TutorialMessage::DisableHand() {
  SetLabelBottom(0);
  if (TutorialHand* child = Hand()) child->GetNode().SetActive(false);
}

float TutorialMessage::BackgroundPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }

void TutorialMessage::SetBackgroundPixelsPerUnitMultiplier(float value) {
  // Zero would divide by zero below and a negative value would give a negative radius, so both
  // leave the old value in place. With a radius of 40, a multiplier of 2 draws corners of 20.
  if (value <= 0) return;
  pixelsPerUnitMultiplier_ = value;
  if (image != nullptr) image->SetSprite(engine::ui::kit::RoundedSprite(backgroundCornerRadius / value));
}

engine::ui::RectTransform& TutorialMessage::RectTransform() const { return engine::ui::RectTransform::Of(GetNode()); }

void TutorialMessage::Update() {
  engine::Node* parent = GetNode().Parent();
  // The canvas is looked up again only when the parent changes. parentSeen_ forces the first
  // lookup even for a null parent, which would otherwise equal the empty lastParent.
  if (!parentSeen_ || lastParent.TryGet() != parent) {
    parentSeen_ = true;
    lastParent = parent;
    canvas = TutorialPlacement::FindCanvas(GetNode());
  }
  if (engine::Node* target = followTransform_.TryGet()) {
    // Placing from the target each frame keeps the on-screen shift from adding up. KeepClear goes
    // before KeepOnScreen because a new pivot moves the corners that the latter measures.
    TutorialPlacement::Place(GetNode(), canvas, targetsLayer_, target->Position());
    if (keepClearOf) KeepClear();
    if (keepOnScreen) KeepOnScreen();
  }
}

namespace {

// Corners 0 and 2 are taken as opposite ones, in either order. The comparisons are strict, so
// boxes that only touch do not overlap: x 0 to 10 against 10 to 20 fails at 10 < 10.
bool Overlap(const std::array<glm::vec3, 4>& a, const std::array<glm::vec3, 4>& b) {
  const glm::vec2 aLow{glm::min(a[0], a[2])};
  const glm::vec2 aHigh{glm::max(a[0], a[2])};
  const glm::vec2 bLow{glm::min(b[0], b[2])};
  const glm::vec2 bHigh{glm::max(b[0], b[2])};
  return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

}  // namespace

void TutorialMessage::KeepClear() {
  engine::ui::RectTransform& rect = RectTransform();
  const auto* other = keepClearOf->GetComponent<engine::ui::RectTransform>();
  if (other == nullptr) return;
  if (!ownPivot_) ownPivot_ = rect.Pivot();
  // The chosen side first, so that the bubble comes back once the way is clear.
  if (rect.Pivot() != *ownPivot_) rect.SetPivot(*ownPivot_);
  // Measured with the bubble's own pivot back in place; measured at clearPivot, it would find the
  // way clear and jump back and forth from frame to frame.
  if (!Overlap(rect.WorldCorners(), other->WorldCorners())) return;
  rect.SetPivot(clearPivot);
}

void TutorialMessage::KeepOnScreen() {
  if (canvas == nullptr) return;
  const auto own = RectTransform().WorldCorners();
  const auto screen = canvas->GetRectTransform().WorldCorners();
  const engine::Node& root = canvas->GetNode();
  // Subtracting the transformed origin drops the canvas's position and leaves its scale: a margin
  // of 16 at a scale of 0.01 is 0.16 in world units.
  const glm::vec2 margin =
      glm::abs(glm::vec2(root.TransformPoint({screenMargin, screenMargin, 0}) - root.TransformPoint({0, 0, 0})));
  const glm::vec2 low = glm::vec2(glm::min(screen[0], screen[2])) + margin;
  const glm::vec2 high = glm::vec2(glm::max(screen[0], screen[2])) - margin;
  const glm::vec2 ownLow{glm::min(own[0], own[2])};
  const glm::vec2 ownHigh{glm::max(own[0], own[2])};
  glm::vec2 shift{0};
  for (int axis = 0; axis < 2; ++axis) {
    // The low edge is tested first, so a bubble too large for the screen lines up with the left or
    // bottom margin. With low at 16 and the bubble's edge at 4, the shift is 12.
    if (ownLow[axis] < low[axis]) {
      shift[axis] = low[axis] - ownLow[axis];
    } else if (ownHigh[axis] > high[axis]) {
      shift[axis] = high[axis] - ownHigh[axis];
    }
  }
  if (shift == glm::vec2(0)) return;
  GetNode().SetPosition(GetNode().Position() + glm::vec3(shift, 0));
  const glm::vec3 local = GetNode().LocalPosition();
  GetNode().SetLocalPosition({local.x, local.y, 0});
}

}  // namespace Quarnel::Pellion
