#pragma once
// An animator component runs a controller's state machine in the frame's "animators" step: a set
// trigger takes its transition (and is used up), the state's clip is sampled into the nodes below, and
// the clip's events are sent to the handlers registered on this node's components. Each event is sent
// once per pass of the clip, also when a frame steps past it or past the end (an end event always
// arrives when the clip ends). An animator enters its default state when it is first enabled; disabled
// and enabled again (its node hidden and shown, say) it goes on from where it stood, in the state that
// its transitions reached, at the same time into the clip and with the triggers set meanwhile, so that
// a transition finished stays finished and one cut short by the hiding ends, with its events, once shown.
// A replay is asked for by name (`Play`).
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Mixed into components that take animation events: handlers by function name.
class AnimationEventReceiver {
 public:
  using Handler = std::function<void(const AnimationEvent& event)>;
  virtual ~AnimationEventReceiver() = default;

  void RegisterAnimationEvent(std::string function, Handler handler);
  // True when a handler of that name ran.
  bool ReceiveAnimationEvent(const AnimationEvent& event);

 private:
  std::vector<std::pair<std::string, Handler>> handlers_;
};

class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  bool HasParameter(const std::string& name, ParameterKind kind) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void ResetAllTriggers();
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Enters a state at once, at a fraction of its clip; unknown names are ignored.
  void Play(const std::string& state, float normalizedTime = 0);
  // The current state's name; empty without a controller.
  const std::string& CurrentState() const;
  bool IsInState(const std::string& name) const { return CurrentState() == name; }
  // Seconds into the current state's clip, and the fraction of it.
  float StateTime() const { return time_; }
  float NormalizedTime() const;
  // The current clip has played to its end (never for a looping clip).
  bool IsStateFinished() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Real time in place of scaled time: for screens shown while the game is stopped.
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  bool UnscaledTime() const { return unscaled_; }

  // The frame's step (called by the animators system).
  void Tick(float scaledDelta, float unscaledDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    std::string name;
    ParameterKind kind;
    float value;
    bool set;
  };
  Parameter* Find(const std::string& name, ParameterKind kind);
  const Parameter* Find(const std::string& name, ParameterKind kind) const;
  void Enter(int state, float normalizedTime);
  bool TakeTransition(bool clipEnded);
  void Sample();
  void SendEvents(float from, float to, bool includeFrom);
  void Send(const AnimationEvent& event);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<Ref<Node>> bound_;
  int state_ = -1;
  float time_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
  bool entered_ = false;   // events at the entry time are still to be sent
  bool settled_ = false;   // a finished clip was sampled at its end: nothing left to write
  int registration_ = -1;  // the slot in the animators system

  friend class Animators;
};

// The enabled animators of one run, stepped in enabling order.
class Animators {
 public:
  static Animators& Current();
  void Step(float scaledDelta, float unscaledDelta);
  std::size_t Count() const { return animators_.size() - holes_; }

 private:
  friend class Animator;
  void Add(Animator& animator);
  void Remove(Animator& animator);

  std::vector<Animator*> animators_;
  std::size_t holes_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
