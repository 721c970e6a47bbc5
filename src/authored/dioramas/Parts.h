#pragma once
// Parts that several dioramas share: an island of ground, trees, rocks, fences and a four-legged body.
// Every part stands on y = 0 at its own origin; creatures face +x.
#include "authored/dioramas/ShapeKit.h"

namespace Quarnel::Pellion::Authored::Dioramas {

// A low, many-sided slab: `top` on its upper face, `side` around it, slightly wider at the top.
void Island(Shapes& s, float radius, float thickness, glm::vec4 top, glm::vec4 side, int sides = 14);
// A round tree: a trunk and two balls of leaves.
void RoundTree(Shapes& s, glm::vec3 at, float height, glm::vec4 leaves);
// A fir: a trunk and three stacked cones, with snow caps when `snow` is set.
void Fir(Shapes& s, glm::vec3 at, float height, glm::vec4 needles, bool snow = false);
void Rock(Shapes& s, glm::vec3 at, float size, glm::vec4 color);
// Posts and two rails from a to b.
void Fence(Shapes& s, glm::vec3 a, glm::vec3 b, int posts, glm::vec4 wood);

struct Quadruped {
  glm::vec3 body{1.0F, 0.5F, 0.45F};
  glm::vec4 bodyColor{1};
  float legLength = 0.35F;
  float legWidth = 0.12F;
  glm::vec4 legColor{1};
  glm::vec3 head{0.32F, 0.3F, 0.3F};
  glm::vec4 headColor{1};
  float headRise = 0.2F;   // the head's centre above the body's top
  float headReach = 0.1F;  // how far the head stands out in front of the body
};
// Builds the body, head and legs; gives the head's centre so that ears, horns and snouts can follow.
glm::vec3 FourLegs(Shapes& s, const Quadruped& q);

}  // namespace Quarnel::Pellion::Authored::Dioramas
