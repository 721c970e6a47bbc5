/*
 * Numbers the triangles of a level so that each segment can draw its new lines in one go. Segment
 * builds the edge table once, has Splitter::Try make a random split per try and keeps the lowest
 * score. Each try writes its split into the level itself, so the winner is copied out and put back
 * at the end, before the required lines and bounds are computed. A line belongs to the earliest
 * segment among its triangles, and a vertex is open in a segment that draws a new line to it;
 * growing, settling and scoring all rest on this.
 */
#include "levels/Segment.h"

#include "levels/Rng.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace bake {
namespace {

// Hard limit on open vertices in a segment. Must stay at 8 or more, because Try draws its own cap
// from 8 up to this value.
constexpr int kMaxOpen = 14;
// Both distances hold after zooming, so they are divided by the segment's zoom before use: at zoom
// 2, open vertices may be 0.13 apart in level units.
constexpr double kOpenSpacing = 0.26;
constexpr double kLineClearance = 0.11;

struct Edge {
  int p, q;
  std::vector<int> triangles;
};

// Depends on the triangles' corners alone, not on their segments, so one table serves all tries.
struct Topology {
  std::vector<Edge> edges;
  std::vector<std::array<int, 3>> triangleEdges;
  std::vector<std::vector<int>> neighbours;
};

Topology Build(const Level& level) {
  Topology topo;
  std::map<std::pair<int, int>, int> index;
  topo.triangleEdges.resize(level.triangles.size());
  for (std::size_t t = 0; t < level.triangles.size(); ++t) {
    const auto& tri = level.triangles[t];
    const int corners[3][2] = {{tri.a, tri.b}, {tri.b, tri.c}, {tri.c, tri.a}};
    for (int k = 0; k < 3; ++k) {
      // Sorted ends make 3-7 and 7-3 the same line. The pair holds references into corners, which
      // therefore has to outlive it.
      const auto key = std::minmax(corners[k][0], corners[k][1]);
      // The index offered is the one the edge gets if it is new; emplace leaves an existing entry
      // alone, so map and vector stay in step.
      auto [it, added] = index.emplace(key, static_cast<int>(topo.edges.size()));
      if (added) topo.edges.push_back({key.first, key.second, {}});
      topo.edges[it->second].triangles.push_back(static_cast<int>(t));
      topo.triangleEdges[t][k] = it->second;
    }
  }
  topo.neighbours.resize(level.triangles.size());
  for (const auto& e : topo.edges) {
    for (int a : e.triangles) {
      for (int b : e.triangles) {
        if (a != b) topo.neighbours[a].push_back(b);
      }
    }
  }
  return topo;
}

double Distance(const LevelVertex& a, const LevelVertex& b) { return std::hypot(a.x - b.x, a.y - b.y); }

double PointToSegment(const LevelVertex& p, const LevelVertex& a, const LevelVertex& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // Clamping measures a point beyond an end to that end: for a = (0, 0), b = (2, 0), p = (3, 1), t
  // is 1.5, cut to 1, and the distance 1.41. A segment of no length counts as the point a.
  const double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// One segment being grown: its triangles' box, its new lines and their ends.
struct Growth {
  // Left, low, right, high; starts inside out so that the first vertex sets all four.
  double box[4] = {1e9, 1e9, -1e9, -1e9};
  std::vector<int> open;
  std::vector<int> lines;
};

class Splitter {
 public:
  Splitter(Level& level, const Topology& topo) : level_(level), topo_(topo) {}

  // Returns the score (lower is better), or a huge value when the split breaks the rules.
  double Try(Rng& rng, std::vector<int>& segmentOf) {
    const int n = static_cast<int>(level_.triangles.size());
    segmentOf.assign(n, -1);
    edgeSegment_.assign(topo_.edges.size(), -1);
    int segment = 0;
    int assigned = 0;
    // A different cap per try, 8 to 14, varies the splits between many small segments and fewer
    // large ones.
    const int cap = 8 + rng.Below(kMaxOpen - 8 + 1);
    while (assigned < n) {
      // Seed: the highest free triangle next to what is done, so that the picture builds downwards.
      int seed = -1;
      double best = -1e9;
      for (int t = 0; t < n; ++t) {
        if (segmentOf[t] >= 0) continue;
        bool touches = assigned == 0;
        for (int u : topo_.neighbours[t]) touches = touches || segmentOf[u] >= 0;
        // The bonus of 10 beats height and jitter while centroids span less than 9.7. When no free
        // triangle touches the finished part, none gets it and the highest starts a separate
        // piece.
        const double y = Centroid(t).second + 0.3 * rng.Uniform() + (touches ? 10.0 : 0.0);
        if (y > best) best = y, seed = t;
      }
      Growth g;
      std::vector<int> group = WithEnclosed(seed, segmentOf);
      // The seed is held to the hard limit, not to this try's cap; if it exceeds the cap, the
      // segment simply grows no further.
      if (!FitsAll(g, group, segment, kMaxOpen)) return 1e18;  // even one triangle is too much
      for (int t : group) Add(t, segment, segmentOf);
      assigned += static_cast<int>(group.size());
      for (;;) {
        std::vector<int> pick;
        Growth pickGrowth;
        double pickScore = 1e18;
        for (int t : Frontier(segmentOf, segment)) {
          // Fits changes its Growth even when it fails, so each candidate works on a copy.
          Growth trial = g;
          std::vector<int> candidate = WithEnclosed(t, segmentOf);
          if (!FitsAll(trial, candidate, segment, cap)) continue;
          const double side = std::max(trial.box[2] - trial.box[0], trial.box[3] - trial.box[1]);
          // Prefers the candidate that keeps the box's longer side shortest. The jitter lets a
          // side of 0.55 beat one of 0.50 now and then, so tries differ.
          const double score = side + 0.08 * rng.Uniform();
          if (score < pickScore) pickScore = score, pick = candidate, pickGrowth = trial;
        }
        if (pick.empty()) break;
        g = pickGrowth;
        for (int t : pick) Add(t, segment, segmentOf);
        assigned += static_cast<int>(pick.size());
      }
      ++segment;
    }
    // Settling and scoring read segments from the level, not from segmentOf.
    for (int t = 0; t < n; ++t) level_.triangles[t].segment = segmentOf[t];
    SettleEnclosedTriangles(level_);
    return Score();
  }

 private:
  std::pair<double, double> Centroid(int t) const {
    const auto& tri = level_.triangles[t];
    const auto& a = level_.vertices[tri.a];
    const auto& b = level_.vertices[tri.b];
    const auto& c = level_.vertices[tri.c];
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  }

  std::vector<int> Frontier(const std::vector<int>& segmentOf, int segment) const {
    std::vector<int> out;
    for (std::size_t t = 0; t < segmentOf.size(); ++t) {
      if (segmentOf[t] != segment) continue;
      for (int u : topo_.neighbours[t]) {
        if (segmentOf[u] < 0 && std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
      }
    }
    return out;
  }

  // Adds triangle t to g in place and tells whether the segment still keeps the rules.
  bool Fits(Growth& g, int t, int segment, int cap) const {
    const auto& tri = level_.triangles[t];
    for (int v : {tri.a, tri.b, tri.c}) {
      const auto& p = level_.vertices[v];
      g.box[0] = std::min(g.box[0], p.x), g.box[1] = std::min(g.box[1], p.y);
      g.box[2] = std::max(g.box[2], p.x), g.box[3] = std::max(g.box[3], p.y);
    }
    for (int e : topo_.triangleEdges[t]) {
      // Lines drawn by an earlier segment add no open vertices here.
      if (edgeSegment_[e] >= 0 && edgeSegment_[e] < segment) continue;
      if (std::find(g.lines.begin(), g.lines.end(), e) != g.lines.end()) continue;
      g.lines.push_back(e);
      for (int v : {topo_.edges[e].p, topo_.edges[e].q}) {
        if (std::find(g.open.begin(), g.open.end(), v) == g.open.end()) g.open.push_back(v);
      }
    }
    if (static_cast<int>(g.open.size()) > cap) return false;
    // The zoom follows from the box, which may just have grown, so pairs that passed before are
    // checked again.
    const double z = SegmentZoom(std::max(g.box[2] - g.box[0], g.box[3] - g.box[1]), level_.maxZoom);
    const double spacing = kOpenSpacing / z;
    for (std::size_t i = 0; i < g.open.size(); ++i) {
      for (std::size_t j = i + 1; j < g.open.size(); ++j) {
        if (Distance(level_.vertices[g.open[i]], level_.vertices[g.open[j]]) < spacing) return false;
      }
    }
    return true;
  }

  void Add(int t, int segment, std::vector<int>& segmentOf) {
    segmentOf[t] = segment;
    for (int e : topo_.triangleEdges[t]) {
      // The first segment to draw a line keeps it.
      if (edgeSegment_[e] < 0) edgeSegment_[e] = segment;
    }
  }

  // Triangle t and the free neighbours that it would close in: all their lines drawn once t's are.
  std::vector<int> WithEnclosed(int t, const std::vector<int>& segmentOf) const {
    std::vector<int> group{t};
    const auto& own = topo_.triangleEdges[t];
    // Only t's lines are new, so only its neighbours can become closed. Taking them along now
    // counts their corners in the box that sets the zoom.
    for (int u : topo_.neighbours[t]) {
      if (segmentOf[u] >= 0) continue;
      bool closed = true;
      for (int e : topo_.triangleEdges[u]) {
        closed = closed && (edgeSegment_[e] >= 0 || std::find(own.begin(), own.end(), e) != own.end());
      }
      if (closed) group.push_back(u);
    }
    return group;
  }

  bool FitsAll(Growth& g, const std::vector<int>& group, int segment, int cap) const {
    for (int t : group) {
      if (!Fits(g, t, segment, cap)) return false;
    }
    return true;
  }

  double Score() const {
    int segments = 0;
    for (const auto& t : level_.triangles) segments = std::max(segments, t.segment + 1);
    std::vector<std::set<int>> open(segments);
    std::vector<std::vector<int>> lines(segments);
    std::vector<std::array<double, 4>> box(segments, {1e9, 1e9, -1e9, -1e9});
    // Every edge comes from some triangle, so each placeholder is replaced before it is used as an
    // index below.
    std::vector<int> lineSegment(topo_.edges.size(), 1 << 30);
    for (std::size_t t = 0; t < level_.triangles.size(); ++t) {
      const int s = level_.triangles[t].segment;
      for (int e : topo_.triangleEdges[t]) lineSegment[e] = std::min(lineSegment[e], s);
      const auto& tri = level_.triangles[t];
      for (int v : {tri.a, tri.b, tri.c}) {
        const auto& p = level_.vertices[v];
        box[s][0] = std::min(box[s][0], p.x), box[s][1] = std::min(box[s][1], p.y);
        box[s][2] = std::max(box[s][2], p.x), box[s][3] = std::max(box[s][3], p.y);
      }
    }
    for (std::size_t e = 0; e < topo_.edges.size(); ++e) {
      const int s = lineSegment[e];
      open[s].insert(topo_.edges[e].p);
      open[s].insert(topo_.edges[e].q);
      lines[s].push_back(static_cast<int>(e));
    }
    // One point per segment, 1.5 for each with fewer than four open vertices, 0.25 per close pass:
    // five segments, one of them small, with two close passes score 7.
    double score = segments;
    for (int s = 0; s < segments; ++s) {
      if (lines[s].empty()) return 1e18;
      const int count = static_cast<int>(open[s].size());
      if (count > kMaxOpen) return 1e18;
      if (count < 4) score += 1.5;
      const double z = SegmentZoom(std::max(box[s][2] - box[s][0], box[s][3] - box[s][1]), level_.maxZoom);
      for (int a : open[s]) {
        for (int b : open[s]) {
          if (a < b && Distance(level_.vertices[a], level_.vertices[b]) < kOpenSpacing / z) return 1e18;
        }
      }
      // Lines that pass close by another open vertex are hard to tell apart.
      for (int e : lines[s]) {
        const auto& p = level_.vertices[topo_.edges[e].p];
        const auto& q = level_.vertices[topo_.edges[e].q];
        for (int v : open[s]) {
          if (v == topo_.edges[e].p || v == topo_.edges[e].q) continue;
          if (PointToSegment(level_.vertices[v], p, q) < kLineClearance / z) score += 0.25;
        }
      }
    }
    return score;
  }

  Level& level_;
  const Topology& topo_;
  // Segment that drew each line, -1 while undrawn; reset by every Try.
  std::vector<int> edgeSegment_;
};

}  // namespace

void SettleEnclosedTriangles(Level& level) {
  const Topology topo = Build(level);
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<int> lineSegment(topo.edges.size(), 1 << 30);
    for (std::size_t t = 0; t < level.triangles.size(); ++t) {
      for (int e : topo.triangleEdges[t]) lineSegment[e] = std::min(lineSegment[e], level.triangles[t].segment);
    }
    for (std::size_t t = 0; t < level.triangles.size(); ++t) {
      int latest = 0;
      // Never later than the triangle's own segment, so triangles only move to earlier ones. One
      // that moves was not the first to draw any of its lines, so lineSegment stays right and the
      // next pass ends the loop.
      for (int e : topo.triangleEdges[t]) latest = std::max(latest, lineSegment[e]);
      if (latest != level.triangles[t].segment) {
        level.triangles[t].segment = latest;
        changed = true;
      }
    }
  }
  int segments = 0;
  for (const auto& t : level.triangles) segments = std::max(segments, t.segment + 1);
  std::vector<int> renumber(segments, -1);
  // 0 marks a number in use, then becomes the new number: segments 0, 2 and 3 turn into 0, 1 and
  // 2.
  for (const auto& t : level.triangles) renumber[t.segment] = 0;
  int next = 0;
  for (int& r : renumber) {
    if (r == 0) r = next++;
  }
  for (auto& t : level.triangles) t.segment = renumber[t.segment];
}

bool Segment(Level& level, std::uint64_t seed, int tries) {
  const Topology topo = Build(level);
  Splitter splitter(level, topo);
  // One generator runs through all tries, so they differ while the seed still fixes the result.
  Rng rng(seed);
  std::vector<int> segmentOf, best;
  // Below the 1e18 of a rejected split, so such a split is never kept.
  double bestScore = 1e17;
  for (int i = 0; i < tries; ++i) {
    const double score = splitter.Try(rng, segmentOf);
    if (score < bestScore) {
      bestScore = score;
      best.clear();
      // Read from the level because settling may have moved and renumbered what segmentOf holds.
      for (const auto& t : level.triangles) best.push_back(t.segment);
    }
  }
  // Also reached for a level without triangles. The level may then still carry the segments of a
  // rejected try.
  if (best.empty()) return false;
  for (std::size_t t = 0; t < level.triangles.size(); ++t) level.triangles[t].segment = best[t];
  ComputeRequiredLines(level);
  ComputeBounds(level);
  return true;
}

}  // namespace bake
