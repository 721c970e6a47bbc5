/*
 * Tests a finished level against the rules of play and describes each breach in words. CheckLevel
 * first makes sure that triangle corners and segments can be used as indices, then collects two
 * maps, the lines that triangles have and the lines that vertices list as required. The later
 * steps compare these maps with each other, test the geometry with LinesCross, and finally judge
 * each segment at the zoom its bounds lead to. The level is only read, and an empty result means
 * that no rule was broken.
 */
#include "levels/Check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace bake {
namespace {

constexpr int kMaxVertices = 256;
constexpr int kMaxOpen = 14;
// This spacing and the padding below are level units at zoom 1; CheckLevel divides both by the
// segment's zoom.
constexpr double kOpenSpacing = 0.26;
constexpr double kPad = 0.14;
constexpr double kHalfWidth = 0.775, kHalfHeight = 0.92;
constexpr double kSlack = 1e-4;  // for values rounded when written

using Line = std::pair<int, int>;

// The smaller index comes first, so a line has the same key from either end and from either
// triangle beside it.
Line Key(int a, int b) { return std::minmax(a, b); }

}  // namespace

// Solves for the meeting point of the two infinite lines: u is its position along the second line
// and t along the first, both 0 to 1 between the ends. For (0,0)-(2,2) and (0,2)-(2,0), d is -8
// and both u and t are 0.5, so they cross. The ends count, so a line that merely touches another
// crosses it. Parallel lines give a d of zero and never cross, even when they overlap.
bool LinesCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  const float tiny = 8.0F * std::numeric_limits<float>::denorm_min();
  const float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
  if (std::abs(d) < tiny) return false;
  const float u = -((x1 - x2) * (y1 - y3) - (y1 - y2) * (x1 - x3)) / d;
  if (u > 1 || u < 0) return false;
  const float t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d;
  return !(t < 0 || t > 1);
}

std::vector<std::string> CheckLevel(const Level& level, const CheckOptions& options) {
  std::vector<std::string> problems;
  auto fail = [&problems](std::string text) {
    // Messages after the twentieth are dropped, so the size of the result is not a count of the
    // breaches.
    if (problems.size() < 20) problems.push_back(std::move(text));
  };
  const int vertexCount = static_cast<int>(level.vertices.size());
  const int segments = static_cast<int>(level.segmentsBounds.size());
  if (vertexCount > kMaxVertices) fail(fmt::format("{} vertices, more than {}", vertexCount, kMaxVertices));
  if (level.triangles.empty()) fail("no triangles");
  if (segments == 0) fail("no segments");
  if (level.maxZoom < 1) fail("maxZoom under 1");

  for (int v = 0; v < vertexCount; ++v) {
    const auto& p = level.vertices[v];
    if (std::abs(p.x) > kHalfWidth + kSlack || std::abs(p.y) > kHalfHeight + kSlack) {
      fail(fmt::format("vertex {} at ({:.3f}, {:.3f}) lies where the camera cannot reach", v, p.x, p.y));
    }
    if (static_cast<int>(p.required.size()) > segments) fail(fmt::format("vertex {} names a missing segment", v));
  }

  // The lines of the triangles, each with the earliest and latest segment of a triangle that has it.
  std::map<Line, std::pair<int, int>> lines;
  std::vector<std::vector<int>> trianglesOf(std::max(segments, 1));
  for (std::size_t t = 0; t < level.triangles.size(); ++t) {
    const auto& tri = level.triangles[t];
    // Corners and segments serve as indices from here on, so a bad one ends the check at once
    // instead of adding a message and going on.
    if (std::min({tri.a, tri.b, tri.c}) < 0 || std::max({tri.a, tri.b, tri.c}) >= vertexCount || tri.a == tri.b ||
        tri.b == tri.c || tri.a == tri.c) {
      fail(fmt::format("triangle {} has bad corners", t));
      return problems;
    }
    if (tri.segment < 0 || tri.segment >= segments) {
      fail(fmt::format("triangle {} is in missing segment {}", t, tri.segment));
      return problems;
    }
    trianglesOf[tri.segment].push_back(static_cast<int>(t));
    for (const Line& l : {Key(tri.a, tri.b), Key(tri.b, tri.c), Key(tri.c, tri.a)}) {
      auto [it, added] = lines.emplace(l, std::pair{tri.segment, tri.segment});
      // Only the first number is lowered as more triangles share the line, and it is the one the
      // checks below read.
      it->second.first = std::min(it->second.first, tri.segment);
    }
  }

  // Required lines: listed at both ends, once, in one segment.
  std::map<Line, int> listed;
  for (int v = 0; v < vertexCount; ++v) {
    // One set serves all segments of the vertex, so listing a partner again in a later segment is
    // caught as well.
    std::set<int> partners;
    const auto& required = level.vertices[v].required;
    for (int s = 0; s < static_cast<int>(required.size()); ++s) {
      for (int other : required[s]) {
        if (other < 0 || other >= vertexCount || other == v) {
          fail(fmt::format("vertex {} lists a bad partner {}", v, other));
          continue;
        }
        if (!partners.insert(other).second) fail(fmt::format("vertex {} lists partner {} twice", v, other));
        const auto& back = level.vertices[other].required;
        // The partner must name this vertex exactly once in the same segment s; the size test
        // comes first because its list may have fewer segments.
        if (s >= static_cast<int>(back.size()) || std::count(back[s].begin(), back[s].end(), v) != 1) {
          fail(fmt::format("line {}-{} is listed at one end only in segment {}", v, other, s));
        }
        listed[Key(v, other)] = s;
      }
    }
  }
  for (const auto& [line, segment] : listed) {
    if (!lines.contains(line)) fail(fmt::format("line {}-{} borders no triangle", line.first, line.second));
  }
  for (const auto& [line, range] : lines) {
    auto it = listed.find(line);
    if (it == listed.end()) {
      fail(fmt::format("triangle line {}-{} is not required", line.first, line.second));
      continue;
    }
    // A triangle needs its lines by the time its own segment is played. If triangles of segments 1
    // and 3 share a line, it may not be listed after 1, and a baked level must list it in exactly
    // 1.
    if (it->second > range.first) {
      fail(fmt::format("line {}-{} is listed in segment {} after its triangle's segment {}", line.first, line.second,
                       it->second, range.first));
    } else if (options.earliestSegment && it->second != range.first) {
      fail(fmt::format("line {}-{} is listed in segment {}, not the earliest {}", line.first, line.second, it->second,
                       range.first));
    }
  }
  for (std::size_t t = 0; t < level.triangles.size(); ++t) {
    const auto& tri = level.triangles[t];
    // A triangle fills once its last line is drawn. With lines listed in segments 0, 0 and 1 it
    // fills in 1, so 1 must be the segment it names. Lines that are not listed have been reported
    // above and are passed over.
    int latest = -1;
    for (const Line& l : {Key(tri.a, tri.b), Key(tri.b, tri.c), Key(tri.c, tri.a)}) {
      if (auto it = listed.find(l); it != listed.end()) latest = std::max(latest, it->second);
    }
    if (latest >= 0 && latest != tri.segment) {
      fail(fmt::format("triangle {} fills in segment {}, not its own {}", t, latest, tri.segment));
    }
  }

  // No line crosses another or runs through a vertex.
  std::vector<Line> all;
  all.reserve(lines.size());
  for (const auto& [line, range] : lines) all.push_back(line);
  auto f = [&](int v) {
    // Rounding to float happens here so that LinesCross works on single precision input.
    return std::pair{static_cast<float>(level.vertices[v].x), static_cast<float>(level.vertices[v].y)};
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto [x1, y1] = f(all[i].first);
    const auto [x2, y2] = f(all[i].second);
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const Line& o = all[j];
      // Lines that share an end always meet there, so LinesCross would report them all. If two of
      // them overlap, the nearer far end lies on the longer line and the vertex test below finds
      // it.
      if (o.first == all[i].first || o.first == all[i].second || o.second == all[i].first ||
          o.second == all[i].second) {
        continue;
      }
      const auto [x3, y3] = f(o.first);
      const auto [x4, y4] = f(o.second);
      if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2) ||
          std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2)) {
        continue;
      }
      if (LinesCross(x1, y1, x2, y2, x3, y3, x4, y4)) {
        fail(fmt::format("line {}-{} crosses line {}-{}", all[i].first, all[i].second, o.first, o.second));
      }
    }
    for (int v = 0; v < vertexCount; ++v) {
      if (v == all[i].first || v == all[i].second) continue;
      const double ax = x1, ay = y1, dx = x2 - x1, dy = y2 - y1;
      const double px = level.vertices[v].x - ax, py = level.vertices[v].y - ay;
      const double len2 = dx * dx + dy * dy;
      // t is where the vertex projects onto the line, 0 at the first end and 1 at the second. Only
      // vertices that project strictly between the ends are measured, and a line of no length gets
      // 0 and is skipped.
      const double t = len2 == 0 ? 0 : (px * dx + py * dy) / len2;
      if (t <= 0 || t >= 1) continue;
      if (std::hypot(px - t * dx, py - t * dy) < 1e-3) {
        fail(fmt::format("line {}-{} passes through vertex {}", all[i].first, all[i].second, v));
      }
    }
  }

  // Lines the game draws by itself.
  std::set<Line> automatic;
  for (const auto& [a, b] : level.autoLines) {
    const Line l = Key(a, b);
    auto it = listed.find(l);
    if (it == listed.end()) {
      fail(fmt::format("automatic line {}-{} is not a required line", a, b));
      continue;
    }
    automatic.insert(l);
    // It is accepted whenever both ends are open, so one end must first open with its own segment.
    bool early = true;
    // An end counts as open earlier if it has a required line in any segment before this line's.
    // One end without such a line is enough to hold the automatic line back, so a line of segment
    // 0 always passes.
    for (int end : {a, b}) {
      const auto& required = level.vertices[end].required;
      bool before = false;
      for (int s = 0; s < it->second && s < static_cast<int>(required.size()); ++s)
        before = before || !required[s].empty();
      early = early && before;
    }
    if (early) fail(fmt::format("automatic line {}-{} can be drawn before segment {} opens", a, b, it->second));
  }
  for (const auto& tri : level.triangles) {
    // All three lines of a self-opening triangle count as automatic, so they cannot serve as the
    // line a segment leaves to the player.
    if (!tri.opensOnStart && !tri.opensAfterNeighbour) continue;
    for (const Line& l : {Key(tri.a, tri.b), Key(tri.b, tri.c), Key(tri.c, tri.a)}) automatic.insert(l);
  }

  // Each segment: something for the player to draw, few enough open vertices, far enough apart, and
  // bounds that hold its triangles.
  for (int s = 0; s < segments; ++s) {
    if (trianglesOf[s].empty() && std::none_of(listed.begin(), listed.end(), [s](auto& l) { return l.second == s; })) {
      fail(fmt::format("segment {} is empty", s));
      continue;
    }
    bool playerLine = false;
    for (const auto& [line, segment] : listed) playerLine = playerLine || (segment == s && !automatic.contains(line));
    if (!playerLine) fail(fmt::format("segment {} has no line for the player to draw", s));
    std::vector<int> open;
    for (int v = 0; v < vertexCount; ++v) {
      const auto& required = level.vertices[v].required;
      if (s < static_cast<int>(required.size()) && !required[s].empty()) open.push_back(v);
    }
    if (static_cast<int>(open.size()) > kMaxOpen) fail(fmt::format("segment {} has {} open vertices", s, open.size()));
    const auto& b = level.segmentsBounds[s];
    // The bounds are centre x, centre y, width and height. Bounds of 1.0 by 0.8 give zoom 2 if
    // maxZoom allows it, so open vertices need a spacing of 0.13 and the padding is 0.07.
    const double z = std::clamp(2.0 / std::max(b[2], b[3]), 1.0, level.maxZoom);
    for (std::size_t i = 0; i < open.size(); ++i) {
      for (std::size_t j = i + 1; j < open.size(); ++j) {
        const auto& p = level.vertices[open[i]];
        const auto& q = level.vertices[open[j]];
        if (std::hypot(p.x - q.x, p.y - q.y) < kOpenSpacing / z - kSlack) {
          fail(fmt::format("segment {}: open vertices {} and {} are closer than {:.3f}", s, open[i], open[j],
                           kOpenSpacing / z));
        }
      }
    }
    const double pad = kPad / z - 2 * kSlack;
    // Corners of the segment's triangles must be in view too, even if their lines were all listed
    // in earlier segments.
    std::vector<int> shown = open;
    for (int t : trianglesOf[s]) {
      const auto& tri = level.triangles[t];
      shown.insert(shown.end(), {tri.a, tri.b, tri.c});
    }
    {
      for (int v : shown) {
        const auto& p = level.vertices[v];
        if (std::abs(p.x - b[0]) > b[2] / 2 - pad || std::abs(p.y - b[1]) > b[3] / 2 - pad) {
          fail(fmt::format("segment {}: vertex {} is outside its padded bounds", s, v));
        }
      }
    }
  }
  return problems;
}

}  // namespace bake
