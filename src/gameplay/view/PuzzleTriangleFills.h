#pragma once
// The board's fill handlers, one per completed triangle in order of completion, stepped once a frame.
#include "gameplay/view/PuzzleTriangleHandler.h"

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

namespace Quarnel::Pellion {

class PuzzleTrianglesMesh;

class PuzzleTriangleFills {
 public:
  explicit PuzzleTriangleFills(PuzzleTrianglesMesh& mesh) : mesh_(&mesh) {}

  // A completed triangle; it shows full on the next step unless its fill is started first.
  PuzzleTriangleHandler& AddTriangle(int id, const PuzzleTriangleViewVertex& a, const PuzzleTriangleViewVertex& b,
                                     const PuzzleTriangleViewVertex& c);
  // Starts the sweep of the first handler with this id from the vertex where the completing line ended;
  // false when there is none.
  bool FillTriangle(int id, int lastVertex);
  // One fill step of every handler, in order. Handlers at rest do nothing, so only the ones still to
  // fill are visited: a frame costs what is moving, not the size of the picture.
  void Step();
  // Handlers still in None (completed this frame) do not count.
  bool AnyAnimating() const;

  const std::deque<PuzzleTriangleHandler>& Handlers() const { return handlers_; }

 private:
  PuzzleTrianglesMesh* mesh_;
  // A deque keeps handlers in place as more are added.
  std::deque<PuzzleTriangleHandler> handlers_;
  std::unordered_map<int, std::size_t> firstById_;
  // Handlers not at rest, in order.
  std::vector<std::size_t> moving_;
};

}  // namespace Quarnel::Pellion
