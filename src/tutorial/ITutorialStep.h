#pragma once
// A tutorial step: shown or hidden. The controller shows a step, and may hide it; the step also hides
// itself when its goal is reached. WaitForHide completes once the step and all it showed are gone.
#include "engine/async/Task.h"

namespace Quarnel::Pellion {

enum class TutorialStepState { Hidden = 0, Shown = 1 };

class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  virtual TutorialStepState State() const = 0;
  // False when the step was already shown.
  virtual bool TryShow() = 0;
  // False when the step was already hidden.
  virtual bool TryHide() = 0;
  virtual engine::Task<> WaitForHide() = 0;
};

}  // namespace Quarnel::Pellion
