#include "tutorial/TutorialMessage.h"

#include "tutorial/TutorialHand.h"

#include "engine/scene/Node.h"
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
  if (value <= 0) return;
  pixelsPerUnitMultiplier_ = value;
  if (image != nullptr) image->SetSprite(engine::ui::kit::RoundedSprite(backgroundCornerRadius / value));
}

engine::ui::RectTransform& TutorialMessage::RectTransform() const { return engine::ui::RectTransform::Of(GetNode()); }

void TutorialMessage::Update() {
  engine::Node* parent = GetNode().Parent();
  if (!parentSeen_ || lastParent.TryGet() != parent) {
    parentSeen_ = true;
    lastParent = parent;
    canvas = TutorialPlacement::FindCanvas(GetNode());
  }
  if (engine::Node* target = followTransform_.TryGet())
    TutorialPlacement::Place(GetNode(), canvas, targetsLayer_, target->Position());
}

}  // namespace Quarnel::Pellion
