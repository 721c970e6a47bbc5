/*
 * Controls particles in two separate ways. One component listens to a notifier and, when the
 * configured event name arrives, applies a single action to a particle system. The other builds a
 * row of nodes from a supplied factory and sends them one after another from one rectangle to
 * another, destroying each on landing. Both must be configured before they have any effect.
 */
#include "ui/widgets/ParticleEffects.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

void EventParticleHandler::Configure(engine::ParticleSystem* targetSystem, Foundation::Utils::EventNotifier* notifier,
                                     std::string eventName, Action action) {
  const bool wasListening = listening_;
  // Disconnects while notifier_ still points to the old notifier. The connection is made again
  // only if there was one before.
  OnDisable();
  targetSystem_ = targetSystem;
  notifier_ = notifier;
  eventName_ = std::move(eventName);
  action_ = action;
  if (wasListening) OnEnable();
}

void EventParticleHandler::OnEnable() {
  // The flag prevents a second connection, which would run the action twice for one event.
  if (notifier_ == nullptr || listening_) return;
  notifier_->OnEvent.Connect(this, &EventParticleHandler::OnEvent);
  listening_ = true;
}

void EventParticleHandler::OnDisable() {
  // The notifier may be destroyed before this component, so it is touched only while alive.
  if (notifier_ != nullptr && listening_ && notifier_->IsAlive()) {
    notifier_->OnEvent.Disconnect(this, &EventParticleHandler::OnEvent);
  }
  listening_ = false;
}

void EventParticleHandler::OnEvent(const std::string& name) {
  if (name != eventName_ || targetSystem_ == nullptr || !targetSystem_->IsAlive()) return;
  switch (action_) {
    case Action::Play:
      if (!targetSystem_->IsPlaying()) targetSystem_->Play();
      break;
    case Action::Pause:
      targetSystem_->Pause();
      break;
    case Action::Stop:
      targetSystem_->Stop();
      break;
    case Action::Emit:
      targetSystem_->Emit(1);
      break;
  }
}

void UIParticlesEffectDirectionalEmission::Configure(engine::ui::RectTransform* from, engine::ui::RectTransform* to,
                                                     ParticleSource particleSource) {
  from_ = from;
  to_ = to;
  particleSource_ = std::move(particleSource);
}

void UIParticlesEffectDirectionalEmission::Emit(float duration, float delay, int particlesCount,
                                                const std::function<void()>& onFirstCompleted,
                                                const std::function<void()>& onLatestCompleted) {
  if (particlesCount <= 0 || !particleSource_ || from_ == nullptr || to_ == nullptr) return;
  const glm::vec3 start = from_->GetNode().Position();
  const glm::vec3 end = to_->GetNode().Position();  // where the target is now, not where it goes
  // The duration is shared out in equal slots, and each flight takes 0.8 of its own. With 4
  // particles over 1 s a slot is 0.25 s and a flight 0.2 s: starts come at 0, 0.25, 0.5 and 0.75
  // s, and the last lands at 0.95 s, all plus the delay. The check above keeps the count from
  // being zero.
  const float slot = duration / static_cast<float>(particlesCount);
  for (int i = 0; i < particlesCount; ++i) {
    engine::Node* particle = particleSource_(GetNode());
    if (particle == nullptr) continue;
    particle->SetName(fmt::format("particle_{0}", i));
    particle->SetPosition(start);
    // All particles are built at once; scale zero hides those still waiting at the start point.
    particle->SetLocalScale(glm::vec3(0));
    engine::Ref<engine::Node> ref = particle;
    std::function<void()> done;
    if (i == 0) {
      done = onFirstCompleted;
    } else if (i == particlesCount - 1) {
      done = onLatestCompleted;
    }
    engine::tween::Move(*particle, end, slot * 0.8F)
        ->SetDelay((slot * static_cast<float>(i)) + delay)
        .OnStart([ref] {
          if (ref) ref->SetLocalScale(glm::vec3(1));
        })
        .OnComplete([ref, done] {
          if (done) done();
          if (ref) {
            engine::Tweens::Current().Kill(*ref.Get());
            engine::Destroy(ref.Get());
          }
        });
  }
}

}  // namespace Quarnel::Pellion
