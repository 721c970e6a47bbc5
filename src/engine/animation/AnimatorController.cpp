/*
 * Builds the machine by appending to three vectors through chainable calls, and finds states by
 * name in a linear scan. States have to be added before the transitions that lead to them, because
 * a transition's target is looked up at once.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/Errors.h"

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
  if (FindState(state.name) >= 0) throw InvalidOperationError("Animator state '" + state.name + "' exists already");
  states_.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters_.push_back({std::move(name), ParameterKind::Trigger, 0});
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  parameters_.push_back({std::move(name), ParameterKind::Float, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  // Only `to` is checked here; `from` and `trigger` are stored as given, as either may be empty.
  if (FindState(transition.to) < 0) {
    throw InvalidOperationError("Animator transition to unknown state '" + transition.to + "'");
  }
  transitions_.push_back(std::move(transition));
  return *this;
}

int AnimatorController::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
