#pragma once
// The run-time state of one preset triangle: it completes once, when its three edges are drawn.
#include "data/puzzle/PuzzlePreset.h"

#include <array>

namespace Quarnel::Pellion {

class PuzzleVertex;

class PuzzleTriangle {
 public:
  // The preset triangle must outlive this one.
  PuzzleTriangle(const PuzzlePresetTriangle& presetTriangle, int index);

  const PuzzlePresetTriangle& PresetTriangle() const { return *presetTriangle_; }
  int Index() const { return index_; }
  bool IsCompleted() const { return isCompleted_; }
  void SetIsCompleted(bool value) { isCompleted_ = value; }

  int A() const { return presetTriangle_->A.index; }
  int B() const { return presetTriangle_->B.index; }
  int C() const { return presetTriangle_->C.index; }
  int Segment() const { return presetTriangle_->segmentIndex; }
  bool IsOpensOnStart() const { return presetTriangle_->isOpensOnStart; }
  bool IsOpensAfterNeighbour() const { return presetTriangle_->isOpensAfterNeighbour; }
  glm::vec2 UvA() const { return presetTriangle_->uvA; }
  glm::vec2 UvB() const { return presetTriangle_->uvB; }
  glm::vec2 UvC() const { return presetTriangle_->uvC; }
  glm::vec4 Color() const { return presetTriangle_->color; }

  // The ids of the edges A-B, B-C and C-A.
  const std::array<int, 3>& EdgeIDs() const { return edgeIds_; }

  bool ContainsVertex(int index) const { return presetTriangle_->ContainsVertex(index); }
  bool ContainsVertex(const PuzzleVertex& vertex) const;
  bool ContainsConnection(int id) const { return id == edgeIds_[0] || id == edgeIds_[1] || id == edgeIds_[2]; }
  bool ContainsConnection(int indexA, int indexB) const;
  bool ContainsConnection(const PuzzleVertex& a, const PuzzleVertex& b) const;
  // Shares an edge with the other triangle.
  bool IsNeighbour(const PuzzleTriangle& other) const;
  // The unordered pairs (a1, b1) and (a2, b2) are equal.
  static bool AreEdgesSame(int a1, int b1, int a2, int b2) { return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2); }

 private:
  const PuzzlePresetTriangle* presetTriangle_;
  int index_;
  bool isCompleted_ = false;
  std::array<int, 3> edgeIds_{};
};

}  // namespace Quarnel::Pellion
