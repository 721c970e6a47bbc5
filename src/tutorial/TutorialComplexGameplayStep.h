#pragma once
// A step made of steps: shown, it shows its steps one after another, each once the one before has gone,
// for as long as it stays shown, and hides itself after the last. Hidden, it hides the one on screen.
#include "tutorial/TutorialGameplayStep.h"

#include "engine/async/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarnel::Pellion {

class TutorialComplexGameplayStep final : public TutorialGameplayStep {
 public:
  explicit TutorialComplexGameplayStep(std::vector<std::shared_ptr<TutorialGameplayStep>> steps)
      : steps(std::move(steps)) {}

  bool TryShow() override;
  bool TryHide() override;
  // Completes once this step is hidden and the step it had on screen is gone too.
  engine::Task<> WaitForHide() override;

  // The index of the step shown last.
  int CurrentStep() const { return currentStep; }

 private:
  engine::Task<> ShowInTurn(std::uint64_t showing);
  TutorialGameplayStep* Current() const;

  std::vector<std::shared_ptr<TutorialGameplayStep>> steps;
  int currentStep = 0;
  std::uint64_t showing_ = 0;
};

}  // namespace Quarnel::Pellion
