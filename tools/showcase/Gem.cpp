/*
 * Builds a small lit 3D scene in code: a camera, a light, a turning gem and the sparks around it.
 * GemMesh computes the geometry and face colours once, and BuildGem hands the mesh to a renderer
 * with an opaque lit material. Nothing is updated by hand afterwards: a tween turns the gem and
 * the particle system runs from its settings. The gem and the sparks are separate nodes whose
 * positions and sizes are matched by number, so moving or scaling one means adjusting the other.
 */
#include "Gem.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace showcase {
namespace {

// An icosahedron with one colour per face, shading from the warm accent into the sky's violet.
std::shared_ptr<engine::Mesh> GemMesh() {
  // The golden ratio, about 1.618, which makes all edges between neighbouring corners equally
  // long.
  const float t = (1.0F + std::sqrt(5.0F)) / 2.0F;
  const std::array<glm::vec3, 12> corners{{{-1, t, 0},
                                           {1, t, 0},
                                           {-1, -t, 0},
                                           {1, -t, 0},
                                           {0, -1, t},
                                           {0, 1, t},
                                           {0, -1, -t},
                                           {0, 1, -t},
                                           {t, 0, -1},
                                           {t, 0, 1},
                                           {-t, 0, -1},
                                           {-t, 0, 1}}};
  // Three corner numbers per triangle, 20 triangles in all.
  static constexpr std::array<std::uint16_t, 60> faces{
      0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,  11, 10, 2,  10, 7, 6, 7, 1, 8,
      3, 9,  4, 3, 4, 2, 3, 2, 6, 3, 6, 8,  3, 8,  9,  4, 9, 5, 2, 4,  11, 6,  2,  10, 8,  6, 7, 9, 8, 1};
  const glm::vec4 warm{1.0F, 0.459F, 0.149F, 1};
  const glm::vec4 cool{0.42F, 0.36F, 0.85F, 1};
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<std::uint16_t> indices;
  for (std::size_t f = 0; f < faces.size() / 3; ++f) {
    // Runs through 0, 0.25, 0.5, 0.75 and 1 in each group of five faces. Face 7 gives 7 % 5 = 2,
    // so a mix of 0.5 and the colour (0.71, 0.41, 0.50).
    const float mix = static_cast<float>(f % 5) / 4.0F;
    const glm::vec4 color = warm * (1 - mix) + cool * mix;
    for (std::size_t k = 0; k < 3; ++k) {
      // Corners are copied per face, 60 vertices instead of 12, because a shared vertex could
      // carry just one colour. Normalizing puts them on a sphere of radius 1.
      positions.push_back(glm::normalize(corners.at(faces.at(f * 3 + k))));
      colors.push_back(color);
      // The size is read before the push, so the indices simply count from 0 to 59.
      indices.push_back(static_cast<std::uint16_t>(indices.size()));
    }
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetPositions(std::move(positions));
  mesh->SetColors(std::move(colors));
  mesh->SetIndices(std::move(indices));
  mesh->MakeFlatShaded();
  return mesh;
}

}  // namespace

void BuildGem() {
  auto* cameraNode = engine::Node::Create("Gem Camera");
  cameraNode->SetLocalPosition({0, 0, 10});
  auto* camera = cameraNode->AddComponent<engine::Camera>();
  camera->Settings().projection = engine::Projection::Perspective;
  camera->Settings().fieldOfView = 40;
  camera->SetBackground(std::nullopt);  // over the sky

  // From the upper left, in front.
  auto* sun = engine::Node::Create("Light");
  sun->LookAt(glm::vec3(0.5F, -0.8F, -0.6F));
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(glm::vec3(1));
  light->SetIntensity(0.85F);
  light->SetAmbient(glm::vec3(0.3F));

  auto* gem = engine::Node::Create("Gem");
  gem->SetLocalPosition({0, 0.9F, 0});
  // With corners at distance 1, this gives the gem a radius of 0.9, the same as the sparks'
  // shapeRadius below.
  gem->SetLocalScale(glm::vec3(0.9F));
  auto* renderer = gem->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(GemMesh());
  auto material = std::make_shared<engine::Material>();
  material->shader = std::string(engine::shaders::Lit);
  material->state = {.blend = engine::BlendMode::Opaque, .depthTest = true, .depthWrite = true, .cullBack = false};
  material->parameters.Set("_Color", glm::vec4(1));
  renderer->SetMaterial(material);
  // The tilt of 20 matches the tween's target, so only the y angle changes. A full 360 ends where
  // it began, and linear easing keeps the speed even across the seam between loops.
  gem->SetLocalEulerAngles({20, 0, 0});
  engine::tween::RotateEuler(*gem, {20, 360, 0}, 8)->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::Infinite);

  auto* sparks = engine::Node::Create("Sparks");
  // Slightly nearer to the camera than the gem's centre. The node is not a child of the gem, so
  // the sparks do not turn with it.
  sparks->SetLocalPosition({0, 0.9F, 0.2F});
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  particles->SetSortOrder(1);
  engine::ParticleSettings fx;
  fx.rate = 14;
  fx.burst = 12;
  fx.lifetime = 1.6F;
  fx.speed = 0.9F;
  fx.spread = 180;
  fx.shapeRadius = 0.9F;
  fx.startSize = 0.14F;
  fx.endSize = 0.02F;
  fx.startColor = {1.0F, 0.78F, 0.55F, 0.9F};
  fx.endColor = {0.7F, 0.6F, 1.0F, 0};
  fx.gravity = {0, 0.15F, 0};
  // Roughly 14 * 1.6, or 22, sparks are alive at a steady rate, and 34 with the burst, so the cap
  // leaves room.
  fx.maxParticles = 80;
  particles->Simulation().SetSettings(fx);
}

}  // namespace showcase
