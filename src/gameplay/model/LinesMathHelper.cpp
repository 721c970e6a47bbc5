/*
 * Finds crossings with one determinant shared by two parameters, t along P1-P2 and u along P3-P4.
 * Both tests leave on a near-zero determinant before dividing by it.
 */
#include "gameplay/model/LinesMathHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quarnel::Pellion::LinesMathHelper {
namespace {

// Below this a determinant counts as zero.
constexpr float kZero = 8.0F * std::numeric_limits<float>::denorm_min();

float Determinant(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4) {
  return ((p1.x - p2.x) * (p3.y - p4.y)) - ((p1.y - p2.y) * (p3.x - p4.x));
}

float FirstParameter(glm::vec2 p1, glm::vec2 p3, glm::vec2 p4, float d) {
  return (((p1.x - p3.x) * (p3.y - p4.y)) - ((p1.y - p3.y) * (p3.x - p4.x))) / d;
}

}  // namespace

bool AreSegmentsIntersecting(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4, glm::vec2& intersection) {
  intersection = {0.0F, 0.0F};
  if (AreBoundsDisjoint(p1, p2, p3, p4)) return false;
  const float d = Determinant(p1, p2, p3, p4);
  if (std::abs(d) < kZero) return false;
  // For (0,0)-(2,2) and (0,2)-(2,0), d is -8 and both u and t come out as 0.5, so the crossing is
  // (1,1).
  const float u = -(((p1.x - p2.x) * (p1.y - p3.y)) - ((p1.y - p2.y) * (p1.x - p3.x))) / d;
  if (u > 1.0F || u < 0.0F) return false;
  const float t = FirstParameter(p1, p3, p4, d);
  if (t < 0.0F || t > 1.0F) return false;
  intersection = p1 + t * (p2 - p1);
  return true;
}

bool AreLinesIntersecting(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4, glm::vec2& intersection) {
  intersection = {0.0F, 0.0F};
  const float d = Determinant(p1, p2, p3, p4);
  if (std::abs(d) < kZero) return false;
  // A crossing past the end, say at t = 1.5, is moved back to P2 and the answer is still true.
  const float t = std::clamp(FirstParameter(p1, p3, p4, d), 0.0F, 1.0F);
  intersection = p1 + t * (p2 - p1);
  return true;
}

// With a (0,0), b (1,0) and c (0,1) the product is 1; swapping b and c gives -1.
int CounterClockwiseComparison(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float cross = ((b.x - a.x) * (c.y - a.y)) - ((b.y - a.y) * (c.x - a.x));
  if (cross < 0.0F) return -1;
  return std::abs(cross) < kZero ? 0 : 1;
}

}  // namespace Quarnel::Pellion::LinesMathHelper
