#include "tutorial/TutorialComplexGameplayStep.h"

#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {

TutorialGameplayStep* TutorialComplexGameplayStep::Current() const {
  if (currentStep < 0 || currentStep >= static_cast<int>(steps.size())) return nullptr;
  return steps[static_cast<std::size_t>(currentStep)].get();
}

bool TutorialComplexGameplayStep::TryShow() {
  if (!TutorialGameplayStep::TryShow()) return false;
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(ShowInTurn(++showing_)).Detach();
  return true;
}

engine::Task<> TutorialComplexGameplayStep::ShowInTurn(std::uint64_t showing) {
  // A showing ended while its step was still going stops here, even when a new showing has begun.
  for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
    if (showing != showing_ || State() != TutorialStepState::Shown) co_return;
    currentStep = index;
    const std::shared_ptr<TutorialGameplayStep> step = steps[static_cast<std::size_t>(index)];
    if (!step) continue;
    step->TryShow();
    co_await step->WaitForHide();
  }
  // Every step has had its turn: this one is done too, and whoever waits for it goes on.
  if (showing == showing_) TryHide();
}

bool TutorialComplexGameplayStep::TryHide() {
  if (!TutorialGameplayStep::TryHide()) return false;
  if (TutorialGameplayStep* step = Current()) step->TryHide();
  return true;
}

engine::Task<> TutorialComplexGameplayStep::WaitForHide() {
  co_await TutorialGameplayStep::WaitForHide();
  const std::shared_ptr<TutorialGameplayStep> step =
      Current() != nullptr ? steps[static_cast<std::size_t>(currentStep)] : nullptr;
  if (step) co_await step->WaitForHide();
}

}  // namespace Quarnel::Pellion
