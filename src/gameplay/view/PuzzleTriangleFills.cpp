/*
 * Keeps the triangle handlers of one mesh and updates just those that are not at rest. Handlers
 * are referred to by index: firstById_ leads from an id to one, and moving_ lists those that Step
 * visits. Step drops a handler once its state is Default, and FillTriangle puts it back.
 */
#include "gameplay/view/PuzzleTriangleFills.h"

#include <algorithm>

namespace Quarnel::Pellion {

PuzzleTriangleHandler& PuzzleTriangleFills::AddTriangle(int id, const PuzzleTriangleViewVertex& a,
                                                        const PuzzleTriangleViewVertex& b,
                                                        const PuzzleTriangleViewVertex& c) {
  auto& handler = handlers_.emplace_back(*mesh_);
  handler.SetID(id);
  handler.SetCorners(a, b, c);
  // try_emplace keeps the first index when an id is added twice, so FillTriangle reaches only the
  // first of them.
  firstById_.try_emplace(id, handlers_.size() - 1);
  moving_.push_back(handlers_.size() - 1);
  return handler;
}

bool PuzzleTriangleFills::FillTriangle(int id, int lastVertex) {
  const auto found = firstById_.find(id);
  if (found == firstById_.end()) return false;
  auto& handler = handlers_[found->second];
  if (handler.State() == PuzzleTriangleHandler::TriangleState::Default) {
    // upper_bound needs moving_ in ascending order, and inserting at its result keeps it so: 2
    // goes into 0, 1, 3 as 0, 1, 2, 3.
    moving_.insert(std::ranges::upper_bound(moving_, found->second), found->second);
  }
  handler.PlayFillAnimation(lastVertex);
  return true;
}

void PuzzleTriangleFills::Step() {
  std::size_t kept = 0;
  for (const std::size_t index : moving_) {
    auto& handler = handlers_[index];
    handler.Update();
    // Compacts the list in place, keeping its order. The write position never passes the read
    // position, so no unread index is overwritten.
    if (handler.State() != PuzzleTriangleHandler::TriangleState::Default) moving_[kept++] = index;
  }
  moving_.resize(kept);
}

bool PuzzleTriangleFills::AnyAnimating() const {
  return std::ranges::any_of(moving_, [this](std::size_t index) {
    return handlers_[index].State() == PuzzleTriangleHandler::TriangleState::Animating;
  });
}

}  // namespace Quarnel::Pellion
