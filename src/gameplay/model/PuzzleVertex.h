#pragma once
// The run-time state of one preset vertex: whether it is open yet, and the partners it is joined to by
// drawn lines (accepted or wrong). Counts are per open segments: a vertex needs the lines of every
// segment from 0 to the open one.
#include "data/puzzle/PuzzlePreset.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Quarnel::Pellion {

class PuzzleVertex {
 public:
  // The preset vertex must outlive this one.
  explicit PuzzleVertex(const PuzzlePresetVertex& presetVertex) : presetVertex_(&presetVertex) {}

  int Index() const { return presetVertex_->index; }
  glm::vec2 Position() const { return presetVertex_->position; }
  const std::vector<ListIntWrapper>& RequiredConnections() const { return presetVertex_->requiredConnections; }
  const PuzzlePresetVertex& PresetVertex() const { return *presetVertex_; }
  int CurrentSegmentIndex() const { return currentSegmentIndex_; }

  bool IsAvailable() const { return isAvailable_; }
  void SetIsAvailable(bool value);
  // Partners joined by a drawn line, in the order they were joined.
  const std::vector<int>& ActiveConnections() const { return activeConnections_; }

  // Required lines of the open segments minus drawn lines; wrong lines use up the count too.
  int CurrentConnectionsLeft() const;
  int TotalConnectionsLeft() const;
  bool IsTotalComplete() const { return TotalConnectionsLeft() <= 0; }
  // Partners joined that the open segments do not require.
  int IncorrectConnectionsCount() const;
  bool IsCurrentComplete() const { return CurrentConnectionsLeft() <= 0 && IncorrectConnectionsCount() <= 0; }
  bool IsSelectable() const { return isAvailable_ && CurrentConnectionsLeft() > 0; }

  // Opens the vertex when it belongs to `segmentIndex` or an earlier segment; an open vertex stays open.
  void UpdateAvailability(int segmentIndex);
  bool IsBelongsToSegment(int segmentIndex) const;
  bool IsBelongsToPreviousSegments(int segmentIndex) const;

  bool ContainsRequiredAvailableConnection(int otherIndex) const;
  bool ContainsRequiredAvailableConnection(const PuzzleVertex& other) const {
    return ContainsRequiredAvailableConnection(other.Index());
  }
  bool ContainsActiveConnection(int otherIndex) const;
  bool ContainsActiveConnection(const PuzzleVertex& other) const { return ContainsActiveConnection(other.Index()); }
  bool ContainsRequiredAvailableAndActiveConnection(const PuzzleVertex& other) const {
    return ContainsRequiredAvailableConnection(other) && ContainsActiveConnection(other);
  }
  bool ContainsRequiredAvailableAndInactiveConnection(const PuzzleVertex& other) const {
    return ContainsRequiredAvailableConnection(other) && !ContainsActiveConnection(other);
  }

  // Open, with counts left (current and total), and not yet joined to the partner.
  bool CanAddConnection(int otherIndex) const;
  bool CanAddConnection(const PuzzleVertex& other) const { return CanAddConnection(other.Index()); }
  bool TryAddConnection(const PuzzleVertex& other);
  void RemoveActiveConnection(const PuzzleVertex& other);
  // The first partner of the open segment's entry not joined yet; none when closed or all are joined.
  std::optional<int> TryGetRequiredAvailableConnection() const;

  // Raised on every change of availability or partners.
  engine::Signal<> OnUpdated;

 private:
  const PuzzlePresetVertex* presetVertex_;
  int currentSegmentIndex_ = -1;
  bool isAvailable_ = false;
  std::vector<int> activeConnections_;
};

}  // namespace Quarnel::Pellion
