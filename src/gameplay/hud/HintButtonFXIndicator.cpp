/*
 * Plays a label's fade and move together as two tweens of equal delay and duration. Show sets the
 * text and starts them; Complete is the single way a run ends, whether it finished, was cut short
 * by another Show or had nothing to move. It restores the starting look, hides the group and emits
 * the signal.
 */
#include "gameplay/hud/HintButtonFXIndicator.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Quarnel::Pellion {

void HintButtonFXIndicator::Show(const std::string& value, float delay) {
  if (isPlaying) Complete();
  if (auto* text = label.TryGet()) text->SetText(value);
  Play(delay);
}

void HintButtonFXIndicator::Play(float delay) {
  auto* group = targetCanvasGroup.TryGet();
  if (group != nullptr) group->GetNode().SetActive(true);
  isPlaying = true;
  if (group != nullptr) {
    engine::Ref<engine::ui::CanvasGroup> target = group;
    fade_ = engine::tween::To<float>([target] { return target ? target->Alpha() : 0.0F; },
                                     [target](const float& alpha) {
                                       if (target) target->SetAlpha(alpha);
                                     },
                                     alphaTo, duration);
    fade_->SetEase(alphaCurve).SetDelay(delay).SetTarget(*group);
  }
  auto* rect = targetRectTransform.TryGet();
  // Only the move tween reports completion, so with no rect the run must end here, taking the fade
  // just started with it.
  if (rect == nullptr) {
    Complete();
    return;
  }
  engine::Ref<engine::ui::RectTransform> target = rect;
  // The callback may fire late, so it holds a Ref and checks it instead of capturing a bare this.
  engine::Ref<HintButtonFXIndicator> self = this;
  move_ = engine::tween::To<glm::vec2>([target] { return target ? target->AnchoredPosition() : glm::vec2(0); },
                                       [target](const glm::vec2& at) {
                                         if (target) target->SetAnchoredPosition(at);
                                       },
                                       to, duration);
  move_->SetEase(positionCurve).SetDelay(delay).SetTarget(*this).OnComplete([self] {
    if (self) self->Complete();
  });
}

void HintButtonFXIndicator::Complete() {
  // The member is emptied before Kill, so nothing reached from Kill can find the old tween there.
  if (fade_) std::exchange(fade_, nullptr)->Kill();
  if (move_) std::exchange(move_, nullptr)->Kill();
  if (auto* group = targetCanvasGroup.TryGet()) {
    group->SetAlpha(alphaFrom);
    group->GetNode().SetActive(false);
  }
  if (auto* rect = targetRectTransform.TryGet()) rect->SetAnchoredPosition(from);
  isPlaying = false;
  // Emitted last, so listeners see the reset state and IsPlaying() false.
  onAnimationCompleted.Emit();
}

// Stops the tweens without going through Complete, so destruction emits no completion signal.
void HintButtonFXIndicator::OnDestroy() {
  if (fade_) fade_->Kill();
  if (move_) move_->Kill();
}

}  // namespace Quarnel::Pellion
