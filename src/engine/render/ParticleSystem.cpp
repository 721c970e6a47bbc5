/*
 * Steps a particle simulation in Update and turns it into a mesh in Collect. The dirty flag links
 * the two: several collects after one step build the mesh once, and steps that are not collected
 * build none.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/time/Time.h"

#include <string>

namespace engine {

ParticleSystem::ParticleSystem() : mesh_(std::make_shared<Mesh>()) {
  SetMaterial(std::make_shared<Material>(Material{.shader = std::string(shaders::Particles)}));
}

void ParticleSystem::Start() {
  if (playOnStart_) simulation_.Play();
}

void ParticleSystem::Update() {
  if (!simulation_.IsAlive() || simulation_.IsPaused()) return;
  simulation_.Step(Time::Current().Delta());
  dirty_ = true;
}

void ParticleSystem::Collect(const CameraView& /*view*/, std::vector<Batch>& out) {
  if (simulation_.Count() == 0) return;
  if (dirty_) {
    simulation_.BuildMesh(*mesh_);
    dirty_ = false;
  }
  Add(mesh_, out);
}

}  // namespace engine
