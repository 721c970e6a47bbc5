/*
 * Tests which vertices and edges one triangle holds, computing the edge ids once at construction
 * while pair lookups compare corner indices directly.
 */
#include "gameplay/model/PuzzleTriangle.h"

#include "gameplay/model/PuzzleVertex.h"

namespace Quarnel::Pellion {

PuzzleTriangle::PuzzleTriangle(const PuzzlePresetTriangle& presetTriangle, int index)
    : presetTriangle_(&presetTriangle), index_(index) {
  // A(), B() and C() read through presetTriangle_, so the ids can only be computed once that
  // pointer is set.
  edgeIds_ = {PuzzleConnection::GetID(A(), B()), PuzzleConnection::GetID(B(), C()), PuzzleConnection::GetID(C(), A())};
}

bool PuzzleTriangle::ContainsVertex(const PuzzleVertex& vertex) const { return ContainsVertex(vertex.Index()); }

bool PuzzleTriangle::ContainsConnection(int indexA, int indexB) const {
  return AreEdgesSame(indexA, indexB, A(), B()) || AreEdgesSame(indexA, indexB, B(), C()) ||
         AreEdgesSame(indexA, indexB, C(), A());
}

bool PuzzleTriangle::ContainsConnection(const PuzzleVertex& a, const PuzzleVertex& b) const {
  return ContainsConnection(a.Index(), b.Index());
}

// One shared edge is enough, whichever way round it runs, so a triangle also counts as its own
// neighbour.
bool PuzzleTriangle::IsNeighbour(const PuzzleTriangle& other) const {
  return ContainsConnection(other.A(), other.B()) || ContainsConnection(other.B(), other.C()) ||
         ContainsConnection(other.C(), other.A());
}

}  // namespace Quarnel::Pellion
