/*
 * Builds a pop-up from a full-size root that carries the scrim and a card that takes its height
 * from its content, each with its own clip, and runs both clips together on show and hide.
 */
#include "engine/ui/kit/PopUp.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/kit/Clip.h"
#include "engine/ui/kit/Kit.h"

namespace engine::ui::kit {

PopUp& PopUp::Make(Node& parent, const std::string& name, const Theme& theme, float cardWidth) {
  RectTransform& root = Fill(parent, name);
  auto* popUp = root.GetNode().AddComponent<PopUp>();
  auto* scrim = root.GetNode().AddComponent<Image>();
  scrim->SetColor(theme.scrim);  // a raycast target over everything: it blocks what lies below
  popUp->scrimClip_ = root.GetNode().AddComponent<Clip>();
  popUp->scrimClip_->SetDurations(theme.showSeconds, theme.hideSeconds);
  Image& card = Panel(root.GetNode(), "Card", theme);
  card.GetRectTransform().SetSizeDelta({cardWidth, 0});
  Column(card.GetNode(), theme);
  card.GetNode().AddComponent<ContentSizeFitter>()->SetMode(Axis::Vertical, FitMode::PreferredSize);
  popUp->card_ = &card.GetNode();
  popUp->clip_ = card.GetNode().AddComponent<Clip>();
  popUp->clip_->SetDurations(theme.showSeconds, theme.hideSeconds);
  // Only the card's clip is connected, so a show or hide reports one end although two clips run.
  popUp->clip_->Ended.Connect(popUp, &PopUp::OnClipEnded);
  // Made here rather than by the clip's Awake, which a template holds back until the tree is built.
  auto* group = root.GetNode().GetComponent<CanvasGroup>();
  if (group == nullptr) group = root.GetNode().AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  return *popUp;
}

void PopUp::Show() {
  // Set before the clips play: replacing a hide that still runs sends its end event from inside
  // Play, by when visible_ is already true.
  visible_ = true;
  scrimClip_->Play(Clip::Show);
  clip_->Play(Clip::Show);
}

void PopUp::Hide() {
  visible_ = false;
  scrimClip_->Play(Clip::Hide);
  clip_->Play(Clip::Hide);
}

void PopUp::OnClipEnded(const std::string& name) { ClipEnded.Emit(name); }

}  // namespace engine::ui::kit
