#pragma once
// A number on a label that can bounce when set and count up to a new value frame by frame.
#include "engine/animation/Curve.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <functional>
#include <optional>

namespace Quarnel::Pellion {

class NumbericTextAnimator : public engine::Component {
 public:
  void SetLabel(engine::ui::Label* label) { text_ = label; }
  void SetBounceTarget(engine::Node* target) { bounceTarget = target; }
  void SetBounce(float scale, float duration, engine::Curve curve);

  // Shows `value` at once (the start of later counts); `animated` bounces the label.
  void SetText(int value, bool animated);
  // Counts from the last value set by the form above up to `value` over `duration`, after `delay`.
  void SetText(int value, float duration, float delay, std::function<void()> onCompleted);

  int Value() const { return value_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Task<> Count(int target, float duration, float delay, std::function<void()> onCompleted,
                       engine::CancellationToken token);
  void Show(int value);

  engine::ui::Label* text_ = nullptr;
  engine::Node* bounceTarget = nullptr;
  float bounceInScale = 1.1F;
  float durationBounceIn = 0.1F;
  engine::Curve bounceInCurve = engine::Curve::Linear(0, 0, 1, 1);
  int value_ = 0;
  int latestCoroutineValue = 0;
  std::optional<engine::CancellationTokenSource> count_;
};

}  // namespace Quarnel::Pellion
