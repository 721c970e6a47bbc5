// The segment flow, saved progress, undo and hint choice, and deadlock of Puzzle.
#include "gameplay/model/Puzzle.h"

#include <algorithm>
#include <cstddef>

namespace Quarnel::Pellion {

// Await this before Initialize, which replays the record only once; a record attached later still
// receives new results but is not replayed.
engine::Task<> Puzzle::Load() { savePuzzleData_ = co_await services_->GetPuzzleSaveDataAsync(id_); }

void Puzzle::Initialize() {
  if (isInitialized_) return;
  // Reopening a level rebuilds what was saved; none of it is news, so nothing is reported or counted.
  replaying_ = true;
  // The index starts at -1, so segment 0 must be open before RestoreSave can complete it.
  OpenNextSegment();
  RestoreSave();
  while (currentSegmentIndex_ < SegmentsCount() - 1 && IsSegmentComplete()) OpenNextSegment();
  replaying_ = false;
  MessageSegmentOpened();
  services_->LogChunkStarted(id_, currentSegmentIndex_ + 1);
  // Set before the report below, because its handlers run inside the call and may ask
  // IsInitialized.
  isInitialized_ = true;
  // The last segment may need nothing more; report it, or the level could never end.
  ReportSegmentIfComplete();
}

void Puzzle::OpenNextSegment() {
  if (currentSegmentIndex_ >= SegmentsCount() - 1) return;
  segmentUndosCount_ = 0;
  segmentDoubleTapUndosCount_ = 0;
  segmentDeadlocksCount_ = 0;
  ++currentSegmentIndex_;
  // Availability comes first: the triangle pass and the automatic lines below depend on which
  // vertices are open.
  for (auto& vertex : vertices_) vertex.UpdateAvailability(currentSegmentIndex_);
  CheckTrianglesCompleteness();
  for (const auto& line : preset_->connectionsOnAvailable) {
    if (IsConnectionRequiredAndAvailable(line)) TryAddConnection(line.IndexA(), line.IndexB(), true, true);
  }
}

void Puzzle::MessageSegmentOpened() {
  if (currentSegmentIndex_ < 0 || currentSegmentIndex_ >= SegmentsCount() || OnSegmentOpened.Empty()) return;
  // The packed bounds hold the center in x, y and the size in z, w: (1, 2, 6, 4) gives center (1,
  // 2, 0) and size (6, 4, 0).
  const glm::vec4 b = preset_->segmentsBounds[static_cast<std::size_t>(currentSegmentIndex_)];
  OnSegmentOpened.Emit(PuzzleSegmentOpenedEvent{currentSegmentIndex_, {{b.x, b.y, 0.0F}, {b.z, b.w, 0.0F}}, this});
}

void Puzzle::RestoreSave() {
  if (savePuzzleData_ == nullptr) return;
  // A record of every segment is a finished picture whose win was not recorded yet: it comes back whole,
  // and the start reports its last segment, so that the win follows.
  const int completed = std::min(savePuzzleData_->CompletedSegments(), SegmentsCount());
  // With three segments and two saved, this completes 0 and 1 and leaves 2 open. With three saved,
  // the last open call does nothing, so the index stays at 2 while lastCompleteSegmentIndex_ is
  // still -1, which lets Initialize report it.
  for (int i = 0; i < completed; ++i) {
    CompleteSegment();
    OpenNextSegment();
  }
  totalUndos_ = savePuzzleData_->TotalUndos();
  totalDoubleTapUndos_ = savePuzzleData_->TotalDoubleTapUndos();
  totalDeadlocks_ = savePuzzleData_->TotalDeadlocks();
}

void Puzzle::CompleteSegment() {
  for (auto& vertex : vertices_) {
    if (!vertex.IsBelongsToSegment(currentSegmentIndex_)) continue;
    for (const auto& entry : vertex.RequiredConnections()) {
      for (int partner : entry) TryAddConnection(vertex.Index(), partner, false, false);
    }
  }
  // The lines above are drawn with both checks off, so their triangles are settled here in one
  // pass.
  CheckTrianglesCompleteness();
}

void Puzzle::TryOpenNextSegment() {
  if (currentSegmentIndex_ == SegmentsCount()) return;
  OpenNextSegment();
  MessageSegmentOpened();
  services_->LogChunkStarted(id_, currentSegmentIndex_ + 1);
  // A segment that needs nothing when it opens is reported at once, or the level would stick.
  ReportSegmentIfComplete();
}

// Closed vertices are skipped, so a segment without open vertices counts as complete.
bool Puzzle::IsSegmentComplete() const {
  for (const auto& vertex : vertices_) {
    if (vertex.IsAvailable() && !vertex.IsCurrentComplete()) return false;
  }
  return true;
}

void Puzzle::ReportSegmentIfComplete() {
  // Completeness is tested here first, since CheckSegmentCompleteness would otherwise run the
  // deadlock test and might count one.
  if (currentSegmentIndex_ >= 0 && currentSegmentIndex_ != lastCompleteSegmentIndex_ && IsSegmentComplete()) {
    CheckSegmentCompleteness();
  }
}

void Puzzle::CheckSegmentCompleteness() {
  if (replaying_) return;
  if (IsSegmentComplete() && currentSegmentIndex_ != lastCompleteSegmentIndex_) {
    // Marked before publishing, so a handler that triggers this check again cannot report the
    // segment twice.
    lastCompleteSegmentIndex_ = currentSegmentIndex_;
    if (savePuzzleData_ != nullptr) savePuzzleData_->IncreaseLevelCompletedSegments();
    Publish(PuzzleSegmentCompleteEvent{currentSegmentIndex_});
    // The counters are read after the event, so the next segment must not open inside a handler:
    // OpenNextSegment zeroes them. Chunk numbers start at 1.
    services_->LogChunkCompleted(id_, currentSegmentIndex_ + 1, segmentUndosCount_, segmentDoubleTapUndosCount_,
                                 segmentDeadlocksCount_);
    // The record receives the new sum, not the increment: a total of 5 and 2 undos in this segment
    // store 7.
    totalUndos_ += segmentUndosCount_;
    totalDoubleTapUndos_ += segmentDoubleTapUndosCount_;
    totalDeadlocks_ += segmentDeadlocksCount_;
    if (savePuzzleData_ != nullptr) {
      savePuzzleData_->UpdateLevelTotalUndos(totalUndos_);
      savePuzzleData_->UpdateLevelTotalDoubleTapUndos(totalDoubleTapUndos_);
      savePuzzleData_->UpdateLevelTotalDeadlocks(totalDeadlocks_);
    }
    return;
  }
  IsDeadLocked();
}

bool Puzzle::IsDeadLocked() {
  const std::vector<PuzzleVertex*> open = GetAvailableVertices();
  if (open.empty()) return false;
  // Any free pair ends the search, whether or not the picture needs that line. Four vertices give
  // at most six tests; a single one has no pair and counts as a deadlock.
  for (std::size_t i = 0; i < open.size(); ++i) {
    for (std::size_t j = i + 1; j < open.size(); ++j) {
      if (!IsIntersectingExisting(PuzzleConnection(open[i]->Index(), open[j]->Index()))) return false;
    }
  }
  ++segmentDeadlocksCount_;
  return true;
}

std::vector<PuzzleConnection> Puzzle::GetUndoConnections() const {
  if (activeConnections_.empty()) return {};
  // For wrong lines a, b, c where only b is still required, fast undo returns c, a; otherwise only
  // c is returned.
  if (!services_->IsFastUndoEnabled() || !ContainsIncorrectConnections()) return {activeConnections_.back()};
  std::vector<PuzzleConnection> lines;
  for (auto it = activeConnections_.rbegin(); it != activeConnections_.rend(); ++it) {
    if (!IsConnectionRequiredAndAvailable(*it)) lines.push_back(*it);
  }
  return lines;
}

const PuzzleVertex* Puzzle::HintVertex() const {
  const PuzzleVertex* best = nullptr;
  for (const auto& vertex : vertices_) {
    // Counts of 2, 4, 4 choose the second vertex. Both hint lists start from this choice, so fetch
    // them before changing the board, which can move it.
    if (best == nullptr || vertex.CurrentConnectionsLeft() > best->CurrentConnectionsLeft()) best = &vertex;
  }
  return best;
}

std::vector<PuzzleConnection> Puzzle::GetHintConnectionsToRemove() const {
  const PuzzleVertex* hint = HintVertex();
  if (hint == nullptr) return {};
  std::vector<PuzzleConnection> lines = GetVertexIncorrectConnections(*hint);
  for (const auto& entry : hint->RequiredConnections()) {
    for (int partner : entry) {
      const PuzzleConnection line(hint->Index(), partner);
      // Required lines not yet accepted are listed even if undrawn; RemoveActiveConnection ignores
      // those that are not on the board as wrong lines.
      if (!ContainsComplete(line)) lines.push_back(line);
    }
  }
  return lines;
}

std::vector<PuzzleConnection> Puzzle::GetHintConnectionsToAdd() const {
  const PuzzleVertex* hint = HintVertex();
  if (hint == nullptr) return {};
  std::vector<PuzzleConnection> lines;
  for (const auto& entry : hint->RequiredConnections()) {
    for (int partner : entry) {
      // The hint vertex is passed as the second end, so each line runs from the partner towards
      // it.
      if (hint->ContainsRequiredAvailableConnection(partner)) lines.emplace_back(partner, hint->Index());
    }
  }
  return lines;
}

}  // namespace Quarnel::Pellion
