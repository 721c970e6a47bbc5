#pragma once
// The level's progress: a masked fill with a percentage that counts along, a background that flashes
// at each completed segment, and a flicker with a small bounce of the percentage once the bar is full.
// Hidden until the onboarding has been completed, and when the remote switch turns it off.
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "utils/animation/TweenChain.h"

#include <string>

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Label;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class RectMaskProgress;

class LevelProgressBarComponent final : public engine::Component {
 public:
  // Editor-set fields.
  engine::Ref<RectMaskProgress> progressBar;
  engine::Ref<engine::ui::Label> headerLabel;
  engine::Ref<engine::ui::Label> percentageLabel;
  bool enablePercentLabel = true;
  bool enabledAnimatedFill = true;
  float durationFill = 0.1F;
  engine::Curve curveAnimationFill = engine::Curve::Linear(0, 0, 1, 1);
  engine::Ref<engine::ui::Graphic> progressBarBackground;
  float accentDuration = 0.6F;
  float defaultAlpha = 0.4F;
  float accentAlpha = 0.4F;
  engine::Curve curveAccent = engine::Curve::Linear(0, 0, 1, 1);
  engine::Ref<engine::ui::CanvasGroup> canvasGroupFlicker;
  float flickerDuration = 0.6F;
  engine::Curve flickerCurve = engine::Curve::Linear(0, 0, 1, 1);
  float durationBounceIn = 0.5F;
  engine::Curve curveBounceIn = engine::Curve::Linear(0, 0, 1, 1);

  // Shows or hides the bar by IsAvailable, then shows `value` at once.
  void Initialize(float value, const std::string& header);
  // `isSegmentCompleted` changes nothing; the header is set only when not empty.
  void SetValue(float value, bool isSegmentCompleted, const std::string& header, bool ignoreAnimation);
  // Flashes the background; once the bar stands at 100 % the flicker shows and the percentage bounces.
  void AccentProgressBar();
  // False until the onboarding is complete; then false only when "is_progress_bar_available" is
  // answered false.
  static bool IsAvailable();
  void SetHeader(const std::string& header);

  int PreviousPercent() const { return previousPercent; }
  bool IsAnimating() const { return fillTween.IsRunning() || textTween.IsRunning(); }

 protected:
  void OnDestroy() override;

 private:
  void SetProgressValue(float value, bool ignoreAnimation);
  void ShowPercent(int percent);

  int previousPercent = 0;
  Foundation::Utils::TweenChain fillTween;
  Foundation::Utils::TweenChain textTween;
};

}  // namespace Quarnel::Pellion
