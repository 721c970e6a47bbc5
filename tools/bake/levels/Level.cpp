/*
 * Derives the parts of a level that follow from its triangles: the lines each vertex needs per
 * segment, and the padded boxes that frame the segments and the whole picture. The bounds also
 * read the required lines, so after a change to the triangles' segments the lines have to be
 * rebuilt before the bounds are computed.
 */
#include "levels/Level.h"

#include <algorithm>
#include <map>

namespace bake {

double SegmentZoom(double side, double maxZoom) {
  // z = 2 / (side + 2 * 0.14 / z)  <=>  z = (2 - 0.28) / side
  if (side <= 0) return maxZoom;
  // A side of 0.86 gives zoom 2; a side of 0.2 would give 8.6 and is cut to maxZoom, and a side of
  // 2 would give 0.86 and is raised to 1.
  return std::clamp(1.72 / side, 1.0, maxZoom);
}

void ComputeBounds(Level& level) {
  int segments = 0;
  for (const auto& t : level.triangles) segments = std::max(segments, t.segment + 1);
  // Boxes start inside out, so that the first vertex sets all four edges.
  std::vector<std::array<double, 4>> box(segments, {1e9, 1e9, -1e9, -1e9});
  std::array<double, 4> all{1e9, 1e9, -1e9, -1e9};
  for (const auto& t : level.triangles) {
    for (int v : {t.a, t.b, t.c}) {
      const auto& p = level.vertices[v];
      auto& b = box[t.segment];
      b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y), b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
      all[0] = std::min(all[0], p.x), all[1] = std::min(all[1], p.y);
      all[2] = std::max(all[2], p.x), all[3] = std::max(all[3], p.y);
    }
  }
  // Open vertices too: a segment may start with a line whose triangle fills later.
  for (const auto& v : level.vertices) {
    // A vertex may list more segments than the triangles use; the smaller count keeps the index
    // within box.
    for (int s = 0; s < std::min(segments, static_cast<int>(v.required.size())); ++s) {
      if (v.required[s].empty()) continue;
      auto& b = box[s];
      b[0] = std::min(b[0], v.x), b[1] = std::min(b[1], v.y), b[2] = std::max(b[2], v.x), b[3] = std::max(b[3], v.y);
    }
  }
  level.segmentsBounds.clear();
  for (const auto& b : box) {
    const double w = b[2] - b[0], h = b[3] - b[1];
    const double z = SegmentZoom(std::max(w, h), level.maxZoom);
    // Dividing by the zoom keeps the margin equally wide on screen: 0.07 level units at zoom 2.
    const double pad = 0.14 / z;
    level.segmentsBounds.push_back({(b[0] + b[2]) / 2, (b[1] + b[3]) / 2, w + 2 * pad, h + 2 * pad});
  }
  const double pad = 0.14;
  level.totalBounds = {(all[0] + all[2]) / 2, (all[1] + all[3]) / 2, all[2] - all[0] + 2 * pad,
                       all[3] - all[1] + 2 * pad};
}

void ComputeRequiredLines(Level& level) {
  std::map<std::pair<int, int>, int> lines;
  for (const auto& t : level.triangles) {
    for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
      // Ordering the ends lets two triangles that run along a shared edge in opposite directions
      // meet in one entry.
      const auto key = std::minmax(p, q);
      auto [it, added] = lines.emplace(key, t.segment);
      if (!added) it->second = std::min(it->second, t.segment);
    }
  }
  for (auto& v : level.vertices) v.required.clear();
  for (const auto& [line, segment] : lines) {
    // The line is entered at both ends, so either vertex can tell its partners by itself.
    for (auto [end, other] : {std::pair{line.first, line.second}, std::pair{line.second, line.first}}) {
      auto& required = level.vertices[end].required;
      // A first line in segment 2 creates empty entries for 0 and 1, which ComputeBounds skips.
      if (static_cast<int>(required.size()) <= segment) required.resize(segment + 1);
      required[segment].push_back(other);
    }
  }
}

}  // namespace bake
