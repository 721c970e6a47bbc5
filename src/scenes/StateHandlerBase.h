#pragma once
// What the three kinds of scene handlers share: an animator driven by named triggers, a relay of its
// animation events, a notifier that announces each phase by name, and one running action at a time.
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "utils/helpers/Helpers.h"

#include <optional>
#include <string>

namespace Quarnel::Pellion::Scenes {

class StateHandlerBase : public engine::Component {
 public:
  // Set in the editor; each may be missing.
  engine::Ref<engine::Animator> animator;
  engine::Ref<Foundation::Utils::AnimationEventNotifier> animationEvents;
  engine::Ref<Foundation::Utils::EventNotifier> selfNotifier;

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void OnAnimationEvent(const std::string& name) = 0;

  // Sent only when the notifier is set.
  void Notice(const std::string& name) const;
  bool HasTrigger(const std::string& trigger) const;
  bool HasFloat(const std::string& name) const;
  // Resets every trigger, then sets this one.
  void Trigger(const std::string& trigger) const;
  void CancelActiveAction();
  // A new action source linked to `token` and to this object's life; its token.
  engine::CancellationToken BeginAction(const engine::CancellationToken& token);
  // True when `trigger` can be played and its clip's end heard: the animator has it and its events are
  // relayed. Otherwise a handler takes its immediate path.
  bool CanPlay(const std::string& trigger) const;
  // Fires `trigger` as a new action and waits, frame by frame, for the clip event `endEvent`. False when
  // the action was cancelled first (a newer action, `token`, or the handler's destruction).
  engine::Task<bool> PlayUntil(std::string trigger, std::string endEvent, engine::CancellationToken token);

  std::optional<engine::CancellationTokenSource> activeActionCTS;

 private:
  void Relay(const std::string& name);

  engine::Ref<Foundation::Utils::AnimationEventNotifier> subscribed_;
  std::string awaitedEvent_;
  bool awaitedArrived_ = false;
};

}  // namespace Quarnel::Pellion::Scenes
