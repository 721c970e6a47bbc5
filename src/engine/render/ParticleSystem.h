#pragma once
// A particle effect on a node: simulated in scaled time each frame and drawn as one batch.
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  ParticleSimulation& Simulation() { return simulation_; }
  bool PlayOnStart() const { return playOnStart_; }
  void SetPlayOnStart(bool play) { playOnStart_ = play; }

  void Play() { simulation_.Play(); }
  void Pause() { simulation_.Pause(); }
  void Stop() { simulation_.Stop(); }
  void Emit(int count) { simulation_.Emit(count); }
  bool IsPlaying() const { return simulation_.IsPlaying(); }

  void Collect(const CameraView& view, std::vector<Batch>& out) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  ParticleSimulation simulation_;
  std::shared_ptr<Mesh> mesh_;
  bool playOnStart_ = true;
  bool dirty_ = true;
};

}  // namespace engine
