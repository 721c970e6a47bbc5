/*
 * Builds scenery and animal bodies from simple solids, adding them to the Shapes the caller passes
 * in. The parts therefore land in whatever frame the caller has pushed at that moment. Sizes are
 * mostly fractions of one measure, so a part keeps its proportions when scaled.
 */
#include "authored/dioramas/Parts.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion::Authored::Dioramas {

void Island(Shapes& s, float radius, float thickness, glm::vec4 top, glm::vec4 side, int sides) {
  // The body stops a thousandth short, so its own top stays hidden under the cap. The cap ends at
  // exactly 0, whatever the thickness.
  s.Cylinder({0, -thickness, 0}, radius * 0.86F, thickness * 0.999F, sides, side, radius);
  s.Cylinder({0, -0.001F, 0}, radius, 0.001F, sides, top);
}

void RoundTree(Shapes& s, glm::vec3 at, float height, glm::vec4 leaves) {
  const glm::vec4 trunk = Hex(0x7A5236);
  s.Cylinder(at, 0.07F * height, 0.45F * height, 6, trunk, 0.05F * height);
  s.Ball(at + glm::vec3(0, 0.62F * height, 0), glm::vec3(0.3F, 0.27F, 0.3F) * height, leaves, 1);
  s.Ball(at + glm::vec3(0.1F * height, 0.86F * height, -0.05F * height), 0.19F * height, leaves * 1.08F, 0);
}

void Fir(Shapes& s, glm::vec3 at, float height, glm::vec4 needles, bool snow) {
  s.Cylinder(at, 0.06F * height, 0.22F * height, 5, Hex(0x6B4A32));
  // Start, radius and height of each tier; they overlap, and the last ends at 0.6 + 0.4 = 1.
  const float tiers[3][3] = {{0.15F, 0.34F, 0.45F}, {0.38F, 0.27F, 0.38F}, {0.6F, 0.19F, 0.4F}};
  for (const auto& tier : tiers) {
    const glm::vec3 base = at + glm::vec3(0, tier[0] * height, 0);
    s.Cone(base, tier[1] * height, tier[2] * height, 7, needles);
    if (snow)
      s.Cone(base + glm::vec3(0, tier[2] * height * 0.62F, 0), tier[1] * height * 0.42F, tier[2] * height * 0.4F, 7,
             Hex(0xF4F7FB));
  }
}

void Rock(Shapes& s, glm::vec3 at, float size, glm::vec4 color) {
  // Reaches from -0.32 to 0.92 of the size, so the foot is buried.
  s.Ball(at + glm::vec3(0, size * 0.3F, 0), glm::vec3(size, size * 0.62F, size * 0.8F), color, 0);
}

void Fence(Shapes& s, glm::vec3 a, glm::vec3 b, int posts, glm::vec4 wood) {
  // The max avoids dividing by zero for a single post, which then stands at a.
  const glm::vec3 step = (b - a) / static_cast<float>(std::max(posts - 1, 1));
  for (int i = 0; i < posts; ++i)
    s.Box(a + step * static_cast<float>(i) + glm::vec3(0, 0.2F, 0), {0.07F, 0.4F, 0.07F}, wood);
  const glm::vec3 middle = (a + b) * 0.5F;
  const float length = glm::length(b - a);
  // Turning about y carries +x towards -z, hence the minus. Rails stay level, so both ends need
  // the same height.
  const float angle = glm::degrees(std::atan2(-(b - a).z, (b - a).x));
  for (const float y : {0.16F, 0.3F}) {
    auto along = s.Push(Translate(middle + glm::vec3(0, y, 0)) * RotateY(angle));
    s.Box({0, 0, 0}, {length, 0.05F, 0.03F}, wood);
  }
}

glm::vec3 FourLegs(Shapes& s, const Quadruped& q) {
  const float bodyY = q.legLength + q.body.y * 0.5F;
  s.Box({0, bodyY, 0}, q.body, q.bodyColor);
  const float lx = q.body.x * 0.5F - q.legWidth * 0.8F;
  const float lz = q.body.z * 0.5F - q.legWidth * 0.6F;
  for (const float x : {-lx, lx}) {
    for (const float z : {-lz, lz}) {
      // Legs run 0.04 into the body, leaving no seam.
      s.Box({x, q.legLength * 0.5F + 0.02F, z}, {q.legWidth, q.legLength + 0.04F, q.legWidth}, q.legColor);
    }
  }
  const glm::vec3 head(q.body.x * 0.5F + q.headReach, q.legLength + q.body.y + q.headRise - q.head.y * 0.5F, 0);
  s.Box(head, q.head, q.headColor);
  // The head's centre, for placing further features.
  return head;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
