/*
 * Answers counting questions about a preset and edits a single vertex's partner lists. The edits
 * touch one end of a line only: whoever adds or removes a line must do the same at the partner, or
 * the two ends disagree and validation rejects the preset.
 */
#include "data/puzzle/PuzzlePreset.h"

#include <algorithm>
#include <cstddef>

namespace Quarnel::Pellion {

int PuzzlePresetVertex::TotalRequiredConnectionsCount() const {
  int total = 0;
  for (const auto& entry : requiredConnections) total += entry.Count();
  return total;
}

int PuzzlePresetVertex::GetRequiredConnectionsCount(int segmentsIndex) const {
  int total = 0;
  for (int s = 0; s <= segmentsIndex && s < static_cast<int>(requiredConnections.size()); ++s) {
    total += requiredConnections[static_cast<std::size_t>(s)].Count();
  }
  return total;
}

bool PuzzlePresetVertex::ContainsRequiredConnection(int otherIndex) const {
  return std::ranges::any_of(requiredConnections, [&](const ListIntWrapper& e) { return e.Contains(otherIndex); });
}

// With entries [[3], [5]], adding 5 to segment 0 gives [[3, 5], []], while adding 3 to segment 1
// changes nothing. A negative segment is ignored.
void PuzzlePresetVertex::TryAddConnection(int otherIndex, int segmentIndex) {
  if (segmentIndex < 0) return;
  while (static_cast<int>(requiredConnections.size()) <= segmentIndex) requiredConnections.emplace_back();
  for (int s = 0; s < static_cast<int>(requiredConnections.size()); ++s) {
    auto& entry = requiredConnections[static_cast<std::size_t>(s)];
    if (s < segmentIndex) {
      if (entry.Contains(otherIndex)) return;
    } else if (s == segmentIndex) {
      if (!entry.Contains(otherIndex)) entry.Add(otherIndex);
    } else {
      while (entry.Remove(otherIndex)) {
      }
    }
  }
}

void PuzzlePresetVertex::RemoveRequiredConnection(int otherIndex) {
  for (auto& entry : requiredConnections) std::erase(entry.list, otherIndex);
}

// A centre of (0, 0) with size (2, 2) gives the minimum corner (-1, -1).
PuzzlePreset::Rect PuzzlePreset::TotalRect() const {
  const glm::vec2 centre{totalBounds.x, totalBounds.y};
  const glm::vec2 size{totalBounds.z, totalBounds.w};
  return {centre - size / 2.0F, size};
}

std::vector<int> PuzzlePreset::GetVerticesCountInSegments() const {
  std::vector<int> counts;
  for (const auto& vertex : vertices) {
    if (counts.size() < vertex.requiredConnections.size()) counts.resize(vertex.requiredConnections.size(), 0);
    // Empty entries count too: a vertex with entries [[], [4]] adds one to segment 0 and one to
    // segment 1.
    for (std::size_t s = 0; s < vertex.requiredConnections.size(); ++s) ++counts[s];
  }
  return counts;
}

std::vector<int> PuzzlePreset::GetTrianglesCountInSegments() const {
  std::vector<int> counts;
  for (const auto& triangle : triangles) {
    // Skipped before the cast, which would turn a negative index into a huge size.
    if (triangle.segmentIndex < 0) continue;
    const auto s = static_cast<std::size_t>(triangle.segmentIndex);
    if (counts.size() <= s) counts.resize(s + 1, 0);
    ++counts[s];
  }
  return counts;
}

}  // namespace Quarnel::Pellion
