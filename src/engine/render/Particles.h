#pragma once
// Particles simulated on the CPU and drawn as one batch of quads facing the camera.
#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

struct ParticleSettings {
  float duration = 1;  // of one emission cycle, in seconds
  bool loop = true;
  float rate = 10;  // particles per second while playing
  int burst = 0;    // particles emitted at once when a cycle starts
  int maxParticles = 200;
  float lifetime = 1;  // seconds
  float speed = 1;     // world units per second
  float spread = 180;  // degrees either side of the direction
  glm::vec3 direction{0, 1, 0};
  float shapeRadius = 0;  // particles start within this radius of the emitter
  glm::vec3 gravity{0};
  float startSize = 0.1F;
  float endSize = 0;
  glm::vec4 startColor{1};
  glm::vec4 endColor{1, 1, 1, 0};
  std::uint32_t seed = 1;
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(ParticleSettings settings = {});

  const ParticleSettings& Settings() const { return settings_; }
  void SetSettings(const ParticleSettings& settings) { settings_ = settings; }

  void Play();
  void Pause() {
    playing_ = false;
    paused_ = true;
  }
  // Stops emitting and removes every particle.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  void Emit(int count);
  // Advances by `seconds` unless paused.
  void Step(float seconds);
  std::size_t Count() const { return particles_.size(); }
  // True when something is left to draw or to emit.
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  // Quads in the emitter's space, facing along -z towards a camera; uv0 spans each quad from 0 to 1.
  void BuildMesh(Mesh& mesh) const;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
  };

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  bool paused_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
