#pragma once
// Named animations with a play state, and a controller that plays them by name. Subclasses drive their
// own animation and call the base to move the state; every change goes through the virtual setter, so a
// subclass sees it, and OnStateChanged is raised only when the state really changes.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace Quarnel::Foundation::Utils {

enum class ScriptedAnimationState { None = 0, Complete = 1, Paused = 2, Playing = 3 };

class IScriptedAnimation {
 public:
  virtual ~IScriptedAnimation() = default;
  virtual engine::Signal<ScriptedAnimationState>& OnStateChanged() = 0;
  virtual ScriptedAnimationState State() const = 0;
  virtual const std::string& ID() const = 0;
  virtual float Duration() const = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void ResetState() = 0;
  virtual void Complete() = 0;
  // Ends once the state is `state`, or when `token` is cancelled or the animation destroyed (without an
  // error in either case).
  virtual engine::Task<> WaitState(ScriptedAnimationState state, engine::CancellationToken token) = 0;
};

class ScriptedAnimationBehaviour : public engine::Component, public IScriptedAnimation {
 public:
  engine::Signal<ScriptedAnimationState>& OnStateChanged() override { return onStateChanged_; }
  ScriptedAnimationState State() const override { return _state; }
  virtual void SetState(ScriptedAnimationState state);
  const std::string& ID() const override { return _id; }
  void SetID(std::string id) { _id = std::move(id); }
  float Duration() const override { return 0; }
  void Play() override { SetState(ScriptedAnimationState::Playing); }
  // A completed animation stays complete.
  void Pause() override {
    if (_state != ScriptedAnimationState::Complete) SetState(ScriptedAnimationState::Paused);
  }
  void ResetState() override { SetState(ScriptedAnimationState::None); }
  void Complete() override { SetState(ScriptedAnimationState::Complete); }
  engine::Task<> WaitState(ScriptedAnimationState state, engine::CancellationToken token) override;

 protected:
  void OnDestroy() override;

 private:
  engine::Signal<ScriptedAnimationState> onStateChanged_;
  std::string _id;
  engine::CancellationTokenSource _objectCTS;
  ScriptedAnimationState _state = ScriptedAnimationState::None;
};

class IScriptedAnimationsController {
 public:
  virtual ~IScriptedAnimationsController() = default;
  virtual IScriptedAnimation* Play(const std::string& name) = 0;
  virtual IScriptedAnimation* PlayExclusive(const std::string& name) = 0;
  virtual void Continue() = 0;
  virtual void Continue(const std::string& name) = 0;
  virtual void Pause() = 0;
  virtual void Pause(const std::string& name) = 0;
};

// Plays the animations it is given by their IDs. The lookup is built on first need; animations added to
// the list later are not seen. Of two with one ID, the later one wins.
class ScriptedAnimationsControllerBehaviour : public engine::Component, public IScriptedAnimationsController {
 public:
  // Restarts the animation from None; null when no animation has that ID.
  IScriptedAnimation* Play(const std::string& name) override;
  IScriptedAnimation* PlayExclusive(const std::string& name) override;
  void Continue() override;
  void Continue(const std::string& name) override;
  void Pause() override;
  void Pause(const std::string& name) override;

  std::vector<engine::Ref<ScriptedAnimationBehaviour>> _animations;

 private:
  const std::map<std::string, engine::Ref<ScriptedAnimationBehaviour>>& AnimationsLookup();

  std::map<std::string, engine::Ref<ScriptedAnimationBehaviour>> _animationsLookup;
  bool lookupBuilt_ = false;
  std::map<std::string, engine::Ref<ScriptedAnimationBehaviour>> _activeAnimations;
};

}  // namespace Quarnel::Foundation::Utils
