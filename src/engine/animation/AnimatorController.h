#pragma once
// The state machine an animator runs: states with clips, parameters (triggers and floats) and
// transitions. Shared, read-only, by every animator that uses it. The first state added is the default.
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ParameterKind { Trigger, Float };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  float defaultValue = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the state only waits
  float speed = 1;
  // A float parameter, 0 to 1, read on entry as the fraction of the clip to start at.
  std::string cycleOffsetParameter;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::string trigger;  // empty: when the state's clip has ended (never for a looping clip)
};

class AnimatorController {
 public:
  AnimatorController& AddState(AnimatorState state);
  AnimatorController& AddTrigger(std::string name);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0);
  AnimatorController& AddTransition(AnimatorTransition transition);

  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  // The index of the state of that name, or -1.
  int FindState(const std::string& name) const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
