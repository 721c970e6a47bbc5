/*
 * Shows a whole number on a label, either at once or by counting up or down to it. The immediate
 * form stores the value from which later counts start. The counting form replaces a count under
 * way, and starts a coroutine that redraws the label on each frame. count_ holds the cancellation
 * source exactly as long as a count is pending, and disabling the component cancels it.
 */
#include "ui/widgets/NumbericTextAnimator.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

namespace Quarnel::Pellion {

void NumbericTextAnimator::Awake() {
  if (text_ == nullptr) text_ = GetNode().GetComponent<engine::ui::Label>();
  // Depends on the label, so it comes after the lookup above.
  if (bounceTarget == nullptr && text_ != nullptr) bounceTarget = &text_->GetNode();
}

void NumbericTextAnimator::SetBounce(float scale, float duration, engine::Curve curve) {
  bounceInScale = scale;
  durationBounceIn = duration;
  bounceInCurve = std::move(curve);
}

void NumbericTextAnimator::Show(int value) {
  if (text_ != nullptr) text_->SetText(std::to_string(value));
}

void NumbericTextAnimator::SetText(int value, bool animated) {
  value_ = value;
  Show(value);
  if (!animated || text_ == nullptr) return;
  auto& label = text_->GetNode();
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::Scale(label, glm::vec3(1.2F), 0.2F));
  sequence->Append(engine::tween::Scale(label, glm::vec3(1), 0.2F));
  sequence->SetTarget(label);
}

void NumbericTextAnimator::SetText(int value, float duration, float delay, std::function<void()> onCompleted) {
  if (count_) {
    // The interrupted count is brought to its final number before the new one begins.
    Show(latestCoroutineValue);
    count_->Cancel();
    count_.reset();
  }
  latestCoroutineValue = value;
  // On an inactive node no count starts and onCompleted is not called.
  if (!GetNode().ActiveInHierarchy()) return;
  count_.emplace();
  Count(value, duration, delay, std::move(onCompleted), count_->Token()).Detach();
  if (bounceTarget != nullptr) {
    engine::tween::Scale(*bounceTarget, glm::vec3(bounceInScale), durationBounceIn)->SetEase(bounceInCurve);
  }
}

void NumbericTextAnimator::OnDisable() {
  if (count_) {
    count_->Cancel();
    count_.reset();
  }
}

engine::Task<> NumbericTextAnimator::Count(int target, float duration, float delay, std::function<void()> onCompleted,
                                           engine::CancellationToken token) {
  for (float waited = 0; waited < delay;) {
    co_await engine::NextFrame(token);
    waited += engine::Time::Current().Delta();
  }
  for (float t = 0; t <= duration;) {
    // From 10 to 20 over 1 s, t = 0.25 gives 12.5, shown as 12. A duration of zero shows the
    // target on the first pass without dividing.
    const float k = duration > 0 ? t / duration : 1.0F;
    Show(static_cast<int>(std::floor(static_cast<float>(value_) + (static_cast<float>(target - value_) * k))));
    co_await engine::NextFrame(token);
    t += engine::Time::Current().Delta();
  }
  // The last frame can fall short of the duration, so the exact target is shown here.
  Show(target);
  // Cleared before the callback, which may start a new count; clearing afterwards would drop that
  // count's source.
  count_.reset();
  if (onCompleted) onCompleted();
}

}  // namespace Quarnel::Pellion
