/*
 * Checks the geometry behind the picture with numbers that can be worked out by hand: mapping
 * between world and screen, ray hits on meshes, and a particle simulation stepped directly. No
 * engine or device is needed, because each part takes its inputs as plain values.
 */
#include "engine/render/CameraView.h"
#include "engine/render/Particles.h"
#include "engine/render/Raycast.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>

#include <vector>

namespace engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3F) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CameraView, OrthographicAndPerspectiveMapWorldAndScreenBothWays) {
  // A camera ten units in front of the board, looking at it.
  const glm::mat4 place = glm::translate(glm::mat4(1), glm::vec3(0, 0, 10));
  // Half the height is 2 units over 200 pixels, so half the width is 1 unit over 100. Pixel (75,
  // 150) is thus world (0.5, 1), and the third value is the distance from the camera.
  const CameraView ortho({.orthographicSize = 2}, place, {100, 200});
  ExpectNear(ortho.WorldToScreen({0, 0, 0}), {50, 100, 10});
  ExpectNear(ortho.WorldToScreen({1, 2, 0}), {100, 200, 10});  // half the height is 2 units; x right
  ExpectNear(ortho.ScreenToWorld({75, 150, 10}), {0.5F, 1, 0});
  const Ray down = ortho.ScreenPointToRay({25, 100});
  ExpectNear(down.direction, {0, 0, -1});
  EXPECT_NEAR(down.origin.x, -0.5F, 1e-4F);

  // At 90 degrees the view reaches as far sideways as it is deep: 10 units at distance 10.
  const CameraView perspective({.projection = Projection::Perspective, .fieldOfView = 90}, place, {100, 100});
  ExpectNear(perspective.WorldToScreen({0, 0, 0}), {50, 50, 10});
  ExpectNear(perspective.WorldToScreen({10, 10, 0}), {100, 100, 10});  // 45 degrees to the top right corner
  ExpectNear(perspective.ScreenToWorld({100, 100, 10}), {10, 10, 0});
  ExpectNear(perspective.ViewportPointToRay({0.5F, 0.5F}).direction, {0, 0, -1});
}

TEST(Raycast, FindsTheNearestHitOnTheMaskedLayersWithinReach) {
  Mesh square;
  square.SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  square.SetIndices({0, 1, 2, 0, 2, 3});
  const int scene = LayerNamed("Scene");
  ASSERT_GE(scene, 0);
  EXPECT_EQ(LayerNamed("NoSuchLayer"), -1);
  // The last number of each entry is the id a hit reports. The nearest square is on another layer,
  // so the mask decides between ids 1 and 2.
  const std::vector<RaycastTarget> targets{
      {&square, glm::translate(glm::mat4(1), {0, 0, 5}), scene, 1},
      {&square, glm::translate(glm::mat4(1), {0, 0, 3}), LayerNamed("Default"), 2},
      {&square, glm::translate(glm::mat4(1), {0, 0, 8}), scene, 3},
  };
  // Passes through (0.5, 0.5), on the diagonal shared by both triangles, where a gap between them
  // would show as a miss.
  const Ray ray{{0.5F, 0.5F, 0}, {0, 0, 1}};
  auto hit = Raycast(ray, 1000, LayerBit(scene), targets);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->target, 1U);
  EXPECT_FLOAT_EQ(hit->distance, 5);
  ExpectNear(hit->normal, {0, 0, -1});
  EXPECT_EQ(Raycast(ray, 1000, ~0U, targets)->target, 2U);
  EXPECT_FALSE(Raycast(ray, 4, LayerBit(scene), targets)) << "beyond reach";
  EXPECT_FALSE(Raycast({{3, 0, 0}, {0, 0, 1}}, 1000, ~0U, targets)) << "beside the squares";
  // The unknown layer's index is -1; its bit must select nothing instead of some other layer.
  EXPECT_FALSE(Raycast(ray, 1000, LayerBit(LayerNamed("NoSuchLayer")), targets));
}

TEST(Particles, EmitAgeOutPauseAndStop) {
  // The burst of 5 appears at once on Play; the rate then adds 10 a second.
  ParticleSimulation particles({.duration = 1, .loop = false, .rate = 10, .burst = 5, .lifetime = 0.5F});
  particles.Play();
  EXPECT_EQ(particles.Count(), 5U);
  particles.Step(0.25F);
  EXPECT_EQ(particles.Count(), 7U);  // 2.5 due, two emitted
  particles.Pause();
  particles.Step(10);
  EXPECT_EQ(particles.Count(), 7U) << "paused particles keep still";
  particles.Play();
  // The half particle left over plus 3 new ones make 3.5, so three are emitted. At 0.55 seconds
  // the burst is past its 0.5 lifetime: 7 - 5 + 3 = 5.
  particles.Step(0.3F);  // the burst ages out
  EXPECT_EQ(particles.Count(), 5U);
  Mesh mesh;
  particles.BuildMesh(mesh);
  // Each particle is a quad of 4 corners and 6 indices, so 5 give 20 and 30.
  EXPECT_EQ(mesh.VertexCount(), 20U);
  EXPECT_EQ(mesh.Indices().size(), 30U);
  // Brings the running time to 1.05 seconds, past the duration of 1; the paused step did not
  // count.
  particles.Step(0.5F);  // past the cycle: no loop, emission ends
  EXPECT_FALSE(particles.IsPlaying());
  particles.Stop();
  EXPECT_EQ(particles.Count(), 0U);
  EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
}  // namespace engine
