#pragma once
// Segment geometry in single precision. The build turns off fused multiply-add so that every processor
// gives the same answers as the level tools.
#include <glm/vec2.hpp>

#include <algorithm>

namespace Quarnel::Pellion::LinesMathHelper {

// True when the bounding boxes of P1-P2 and P3-P4 do not meet: such segments never cross. Inline, as the
// quick first test of every crossing test.
inline bool AreBoundsDisjoint(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4) {
  return std::max(p1.x, p2.x) < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) < std::min(p1.x, p2.x) ||
         std::max(p1.y, p2.y) < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y);
}

// Whether the segments P1-P2 and P3-P4 cross; both ranges include their ends, so touching counts.
// Segments whose bounding boxes are disjoint never cross (single precision could otherwise find a
// crossing of two disjoint collinear segments), and a zero determinant (parallel or collinear) is no
// crossing. `intersection` is the crossing point, or (0, 0) when there is none.
bool AreSegmentsIntersecting(glm::vec2 firstLineStart, glm::vec2 firstLineEnd, glm::vec2 secondLineStart,
                             glm::vec2 secondLineEnd, glm::vec2& intersection);
// The same test for the infinite lines: false only for a zero determinant; the point is clamped onto the
// first segment.
bool AreLinesIntersecting(glm::vec2 firstLineStart, glm::vec2 firstLineEnd, glm::vec2 secondLineStart,
                          glm::vec2 secondLineEnd, glm::vec2& intersection);
// The sign of (b - a) x (c - a): -1 when negative, else 0 when below 8 times the smallest positive float,
// else 1.
int CounterClockwiseComparison(glm::vec2 a, glm::vec2 b, glm::vec2 c);

}  // namespace Quarnel::Pellion::LinesMathHelper
