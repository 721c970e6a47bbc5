/*
 * Simulates particles on the CPU and writes them out as quads. Play starts a cycle, Step ages and
 * moves the particles and then emits new ones, and BuildMesh reads the result without changing it.
 * Random numbers come from one seeded generator, so the same settings and the same calls repeat
 * the same effect.
 */
#include "engine/render/Particles.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

ParticleSimulation::ParticleSimulation(ParticleSettings settings) : settings_(settings), random_(settings.seed) {}

void ParticleSimulation::Play() {
  if (playing_) return;
  // After a pause the cycle carries on where it was, without a new burst; otherwise it starts
  // afresh.
  if (!paused_) {
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(settings_.burst);
  }
  playing_ = true;
  paused_ = false;
}

void ParticleSimulation::Stop() {
  playing_ = false;
  paused_ = false;
  particles_.clear();
}

void ParticleSimulation::Emit(int count) {
  std::uniform_real_distribution<float> unit(0, 1);
  const glm::vec3 axis =
      glm::length(settings_.direction) > 0 ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
  // Emission ends quietly at maxParticles. The mixed-sign comparison makes a negative limit admit
  // none.
  for (int i = 0; i < count && std::cmp_less(particles_.size(), settings_.maxParticles); ++i) {
    // Directions in the plane of the emitter (x, y), turned from the axis by up to the spread.
    const float turn = glm::radians(settings_.spread) * (unit(random_) * 2 - 1);
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // Rotates the axis about z, leaving its z part alone. A spread of 180 reaches the full circle.
    const glm::vec3 direction{axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
    const float angle = unit(random_) * 2 * std::numbers::pi_v<float>;
    // The square root spreads the starts evenly over the disc: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const float radius = settings_.shapeRadius * std::sqrt(unit(random_));
    const glm::vec3 start{std::cos(angle) * radius, std::sin(angle) * radius, 0};
    particles_.push_back({start, direction * settings_.speed, 0});
  }
}

void ParticleSimulation::Step(float seconds) {
  if (paused_ || seconds <= 0) return;
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity += settings_.gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Expired particles go before new ones are emitted, which frees room under maxParticles.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= settings_.lifetime; });
  // Once emission has ended, the particles left still move and age until they expire.
  if (!playing_) return;
  cycleTime_ += seconds;
  emitDebt_ += settings_.rate * seconds;
  // The fraction is carried over: at rate 10, a step of 0.25 s owes 2.5, so 2 are emitted and 0.5
  // waits; the next step owes 3.
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ >= settings_.duration) {
    if (settings_.loop) {
      // Keeps the overshoot, so a duration of 1 reached at 1.25 continues at 0.25. The lower limit
      // avoids a remainder by zero.
      cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 1e-3F));
      Emit(settings_.burst);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSimulation::BuildMesh(Mesh& mesh) const {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec4> uv0;
  std::vector<std::uint16_t> indices;
  // Four corners a quad allow 16384 quads, which keeps every index within 16 bits.
  const std::size_t count = std::min(particles_.size(), Mesh::MaxVertices / 4);
  positions.reserve(count * 4);
  colors.reserve(count * 4);
  uv0.reserve(count * 4);
  indices.reserve(count * 6);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& p = particles_[i];
    const float t = std::clamp(p.age / std::max(settings_.lifetime, 1e-6F), 0.0F, 1.0F);
    const float half = glm::mix(settings_.startSize, settings_.endSize, t) * 0.5F;
    const glm::vec4 color = glm::mix(settings_.startColor, settings_.endColor, t);
    const auto base = static_cast<std::uint16_t>(positions.size());
    positions.insert(positions.end(), {p.position + glm::vec3(-half, -half, 0), p.position + glm::vec3(half, -half, 0),
                                       p.position + glm::vec3(half, half, 0), p.position + glm::vec3(-half, half, 0)});
    colors.insert(colors.end(), 4, color);
    uv0.insert(uv0.end(), {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}});
    indices.insert(indices.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
  }
  mesh.Clear();
  // Positions must precede the indices, which SetIndices checks against them.
  mesh.SetPositions(std::move(positions));
  mesh.SetColors(std::move(colors));
  mesh.SetUv0(std::move(uv0));
  mesh.SetIndices(std::move(indices));
}

}  // namespace engine
