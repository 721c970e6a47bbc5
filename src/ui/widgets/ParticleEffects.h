#pragma once
// Particle effects driven by named events, and UI particles that fly from one rectangle to another.
#include "engine/animation/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "utils/helpers/Helpers.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quarnel::Pellion {

class EventParticleHandler : public engine::Component {
 public:
  enum class Action : std::uint8_t { Play = 0, Pause = 1, Stop = 2, Emit = 3 };

  void Configure(engine::ParticleSystem* targetSystem, Foundation::Utils::EventNotifier* notifier,
                 std::string eventName, Action action);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEvent(const std::string& name);

  engine::ParticleSystem* targetSystem_ = nullptr;
  Foundation::Utils::EventNotifier* notifier_ = nullptr;
  std::string eventName_;
  Action action_ = Action::Play;
  bool listening_ = false;
};

class UIParticlesEffectDirectionalEmission : public engine::Component {
 public:
  // `particleSource` builds one particle under the given parent.
  using ParticleSource = std::function<engine::Node*(engine::Node& parent)>;
  void Configure(engine::ui::RectTransform* from, engine::ui::RectTransform* to, ParticleSource particleSource);

  // Set by templates; the emission itself scales particles straight to 1 when they start.
  engine::Curve scaleCurve = engine::Curve::Linear(0, 0, 1, 1);

  void Emit(float duration, float delay, int particlesCount, const std::function<void()>& onFirstCompleted,
            const std::function<void()>& onLatestCompleted);

 private:
  engine::ui::RectTransform* from_ = nullptr;
  engine::ui::RectTransform* to_ = nullptr;
  ParticleSource particleSource_;
};

}  // namespace Quarnel::Pellion
