#pragma once
// A short rise-and-fade of a label above the hint button ("+2").
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class Tween;
}
namespace engine::ui {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class HintButtonFXIndicator final : public engine::Component {
 public:
  // Editor-set fields.
  engine::Ref<engine::ui::CanvasGroup> targetCanvasGroup;
  engine::Ref<engine::ui::RectTransform> targetRectTransform;
  engine::Ref<engine::ui::Label> label;
  float duration = 0.5F;
  glm::vec2 from{0, 0};
  glm::vec2 to{0, 1};
  float alphaFrom = 0;
  float alphaTo = 1;
  engine::Curve positionCurve = engine::Curve::Linear(0, 0, 1, 1);
  engine::Curve alphaCurve = engine::Curve::Linear(0, 0, 1, 1);
  engine::Signal<> onAnimationCompleted;

  // Completes a running animation first, then plays with `value` after `delay` seconds.
  void Show(const std::string& value, float delay);
  bool IsPlaying() const { return isPlaying; }

 protected:
  void OnDestroy() override;

 private:
  void Play(float delay);
  void Complete();

  bool isPlaying = false;
  std::shared_ptr<engine::Tween> fade_;
  std::shared_ptr<engine::Tween> move_;
};

}  // namespace Quarnel::Pellion
