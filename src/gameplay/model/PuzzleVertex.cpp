/*
 * Tracks which partners a vertex is joined to, how many lines it still needs and whether it
 * accepts another. UpdateAvailability moves it to a segment, and the counts and required-partner
 * checks then work from that index and activeConnections_. TryAddConnection and
 * RemoveActiveConnection change this vertex's list alone, so the other end of a line needs its own
 * call.
 */
#include "gameplay/model/PuzzleVertex.h"

#include <algorithm>
#include <cstddef>

namespace Quarnel::Pellion {

void PuzzleVertex::SetIsAvailable(bool value) {
  isAvailable_ = value;
  OnUpdated.Emit();
}

int PuzzleVertex::CurrentConnectionsLeft() const {
  return presetVertex_->GetRequiredConnectionsCount(currentSegmentIndex_) - static_cast<int>(activeConnections_.size());
}

int PuzzleVertex::TotalConnectionsLeft() const {
  return presetVertex_->TotalRequiredConnectionsCount() - static_cast<int>(activeConnections_.size());
}

int PuzzleVertex::IncorrectConnectionsCount() const {
  // A partner required only by segment 2 counts as incorrect while segment 1 is open, and stops
  // counting once segment 2 opens.
  return static_cast<int>(
      std::ranges::count_if(activeConnections_, [this](int p) { return !ContainsRequiredAvailableConnection(p); }));
}

void PuzzleVertex::UpdateAvailability(int segmentIndex) {
  isAvailable_ = isAvailable_ || IsBelongsToSegment(segmentIndex) || IsBelongsToPreviousSegments(segmentIndex);
  OnUpdated.Emit();
  currentSegmentIndex_ = segmentIndex;
  if (isAvailable_) OnUpdated.Emit();
}

bool PuzzleVertex::IsBelongsToSegment(int segmentIndex) const {
  const auto& entries = presetVertex_->requiredConnections;
  // The range test has to come before the lookup: a vertex starts at segment -1, and an index
  // outside the entries belongs to nothing.
  return segmentIndex >= 0 && segmentIndex < static_cast<int>(entries.size()) &&
         !entries[static_cast<std::size_t>(segmentIndex)].Empty();
}

bool PuzzleVertex::IsBelongsToPreviousSegments(int segmentIndex) const {
  for (int s = 0; s < segmentIndex; ++s) {
    if (IsBelongsToSegment(s)) return true;
  }
  return false;
}

bool PuzzleVertex::ContainsRequiredAvailableConnection(int otherIndex) const {
  const auto& entries = presetVertex_->requiredConnections;
  // With 3 entries an index of 5 is capped to 2. The cast to int comes before the subtraction, so
  // an empty list gives -1 and the loop does not run.
  const int last = std::min(currentSegmentIndex_, static_cast<int>(entries.size()) - 1);
  for (int s = 0; s <= last; ++s) {
    if (entries[static_cast<std::size_t>(s)].Contains(otherIndex)) return true;
  }
  return false;
}

bool PuzzleVertex::ContainsActiveConnection(int otherIndex) const {
  return std::ranges::find(activeConnections_, otherIndex) != activeConnections_.end();
}

bool PuzzleVertex::CanAddConnection(int otherIndex) const {
  return isAvailable_ && TotalConnectionsLeft() > 0 && CurrentConnectionsLeft() > 0 &&
         !ContainsActiveConnection(otherIndex);
}

bool PuzzleVertex::TryAddConnection(const PuzzleVertex& other) {
  if (!CanAddConnection(other)) return false;
  activeConnections_.push_back(other.Index());
  OnUpdated.Emit();
  return true;
}

void PuzzleVertex::RemoveActiveConnection(const PuzzleVertex& other) {
  // CanAddConnection refuses a partner already joined, so at most one entry goes. Removing a
  // partner that is not joined leaves the list alone but still raises OnUpdated.
  std::erase(activeConnections_, other.Index());
  OnUpdated.Emit();
}

std::optional<int> PuzzleVertex::TryGetRequiredAvailableConnection() const {
  const auto& entries = presetVertex_->requiredConnections;
  if (!isAvailable_ || currentSegmentIndex_ < 0 || currentSegmentIndex_ >= static_cast<int>(entries.size())) {
    return std::nullopt;
  }
  for (int partner : entries[static_cast<std::size_t>(currentSegmentIndex_)]) {
    if (!ContainsActiveConnection(partner)) return partner;
  }
  return std::nullopt;
}

}  // namespace Quarnel::Pellion
