/*
 * Fits a triangle mesh to a picture by simulated annealing. It starts from a regular grid over the
 * fitting box, then moves, removes and inserts vertices and flips edges at random, while each
 * triangle takes the option, painted or empty, that is cheapest for it. A price per vertex steers
 * the number of painted triangles towards the target, and a last phase without randomness in
 * acceptance cleans up flips and positions. The mesh covers the box without gaps throughout, with
 * all triangles wound the same way, and every operation relies on that.
 */
#include "levels/Fit.h"

#include "levels/Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace bake {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinArea2 = 3.0;  // twice the smallest triangle area, in square pixels
constexpr double kSmallAngle = 24.0 * kPi / 180.0;
constexpr double kAnglePrice = 700.0;  // per painted corner at zero degrees
// Thin empty triangles cost far less than thin painted ones, but still enough to discourage
// slivers in the background.
constexpr double kEmptyAnglePrice = 40.0;
constexpr double kOversizePrice = 900.0;
constexpr int kThinningSweeps = 30;

// These are bit flags: a corner of the box has two of them, another vertex on the border has one,
// and an inner vertex has none.
enum Side : std::uint8_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

// Data cost of every option for one triangle, from the row prefix sums.
void DataCosts(const Picture& pic, Point p0, Point p1, Point p2, double* out) {
  const int k = pic.options, w = pic.width * pic.sub, height = pic.height * pic.sub;
  const double sub = pic.sub;
  p0 = {p0.x * sub, p0.y * sub}, p1 = {p1.x * sub, p1.y * sub}, p2 = {p2.x * sub, p2.y * sub};
  for (int o = 0; o < k; ++o) out[o] = 0;
  bool any = false;
  ForEachSpan(w, height, p0, p1, p2, [&](int y, int x0, int x1) {
    any = true;
    // Each row has w + 1 entries of k sums, and entry x holds the sums of the pixels before x. A
    // span from 3 to 5, both included, is therefore entry 6 minus entry 3, whatever its length.
    const float* hi = &pic.prefix[((static_cast<std::size_t>(y) * (w + 1)) + x1 + 1) * k];
    const float* lo = &pic.prefix[((static_cast<std::size_t>(y) * (w + 1)) + x0) * k];
    for (int o = 0; o < k; ++o) out[o] += static_cast<double>(hi[o] - lo[o]);
  });
  if (!any) {
    // Smaller than a pixel: its area's share of the pixel under its centre.
    const int x = std::clamp(static_cast<int>((p0.x + p1.x + p2.x) / 3.0), 0, w - 1);
    const int y = std::clamp(static_cast<int>((p0.y + p1.y + p2.y) / 3.0), 0, height - 1);
    const double area = std::abs(Area2(p0, p1, p2)) / 2.0;
    const float* hi = &pic.prefix[((static_cast<std::size_t>(y) * (w + 1)) + x + 1) * k];
    const float* lo = &pic.prefix[((static_cast<std::size_t>(y) * (w + 1)) + x) * k];
    for (int o = 0; o < k; ++o) out[o] = area * static_cast<double>(hi[o] - lo[o]);
  }
}

// Adds up the squared shortfall of each corner below 24 degrees, with angles from the law of
// cosines. A corner of 12 degrees is half short and adds 0.25, which costs a painted triangle 175.
// It divides by the side lengths, so no two corners may coincide; the operations test areas before
// they ask for an energy.
double AnglePenalty(Point a, Point b, Point c) {
  const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
               ca = std::hypot(a.x - c.x, a.y - c.y);
  const double sides[3][3] = {{ab, ca, bc}, {ab, bc, ca}, {bc, ca, ab}};  // two sides and the opposite one
  double penalty = 0;
  for (const auto& s : sides) {
    const double cosine = std::clamp((s[0] * s[0] + s[1] * s[1] - s[2] * s[2]) / (2 * s[0] * s[1]), -1.0, 1.0);
    const double angle = std::acos(cosine);
    if (angle < kSmallAngle) {
      const double d = (kSmallAngle - angle) / kSmallAngle;
      penalty += d * d;
    }
  }
  return penalty;
}

// Holds the mesh while it changes. Vertices and triangles are referred to by index, and each
// triangle keeps its chosen option and energy, so an operation only has to work out the triangles
// it touches. The picture is held by reference and must outlive the object.
class Annealer {
 public:
  Annealer(const Picture& pic, const FitSettings& s) : pic_(pic), s_(s), rng_(s.seed), costs_(pic.options) {
    // A painted triangle may have three times the average area before it costs extra: a box of 100
    // by 100 with a target of 80 gives 375.
    maxArea_ = 3.0 * (s.x1 - s.x0) * (s.y1 - s.y0) / std::max(1, s.target);
  }

  Mesh Run() {
    Grid();
    price_ = 600.0;
    for (int sweep = 0; sweep < s_.sweeps; ++sweep) {
      const double progress = static_cast<double>(sweep) / s_.sweeps;
      const bool thinning = sweep < kThinningSweeps;
      // Temperature follows the vertex price, so the chance of accepting a worse mesh stays in
      // proportion when the price drifts. The floor of 60 keeps it from vanishing as the price
      // passes through zero.
      const double scale = std::max(std::abs(price_), 60.0);
      temperature_ = thinning ? 0.06 * scale : 0.06 * scale * (1.0 - progress);
      step_ = std::max(0.6, 4.0 * (1.0 - progress));
      const int operations = std::max(40, aliveVertices_);
      for (int i = 0; i < operations; ++i) {
        const double r = rng_.Uniform();
        const bool few = painted_ < s_.target;
        if (r < 0.5) {
          TryMove();
        } else if (r < 0.72) {
          TryFlip();
        } else if (thinning) {
          // While thinning, the grid only loses vertices, and once the painted count is below the
          // target this draw does nothing.
          if (!few) TryRemove();
        } else if (r < (few ? 0.76 : 0.86)) {
          TryRemove();
        } else {
          TryInsert();
        }
      }
      // The price per vertex follows the painted count towards the target.
      const int painted = painted_;
      const double error = static_cast<double>(painted - s_.target) / s_.target;
      // With 100 painted and a target of 80 the error is 0.25, so a price of 600 rises by 52.5,
      // which makes removal pay more and insertion cost more. One sweep changes it by at most 15
      // percent. The price may turn negative, and then extra vertices are rewarded.
      price_ += std::clamp(0.35 * error, -0.15, 0.15) * std::max(std::abs(price_), 60.0);
    }
    // At temperature zero Accept refuses anything that raises the energy, so the flips and Polish
    // can only improve the mesh or leave it equal.
    temperature_ = 0;
    for (int pass = 0; pass < 3; ++pass) {
      for (int i = 0; i < aliveVertices_ * 2; ++i) TryFlip();
    }
    Polish();
    return Result();
  }

 private:
  struct Tri {
    std::array<int, 3> v{};
    int option = 0;
    double energy = 0;
    bool alive = false;
  };

  // Returns the cost of the cheapest option and stores that option through the pointer. Empty is
  // the starting choice and wins ties, since a painted option must be strictly cheaper. The
  // corners are ids, so a trial position must already be in pts_. The shared buffer costs_ is
  // overwritten by each call.
  double Energy(int a, int b, int c, int* option) {
    const Point pa = pts_[a], pb = pts_[b], pc = pts_[c];
    DataCosts(pic_, pa, pb, pc, costs_.data());
    const double angles = AnglePenalty(pa, pb, pc);
    const double area = Area2(pa, pb, pc) / 2.0;
    // At twice the largest free area this is 1 and costs 900; at one and a half times it is 0.5
    // and costs 225.
    const double oversize = area > maxArea_ ? (area / maxArea_ - 1.0) : 0.0;
    const double paintedShape = kAnglePrice * angles + kOversizePrice * oversize * oversize;
    int best = pic_.Empty();
    double bestCost = costs_[pic_.Empty()] + kEmptyAnglePrice * angles;
    // A triangle that could not be played stays empty, however well a colour would suit it.
    if (!Showable(pa, pb, pc)) {
      *option = best;
      return bestCost;
    }
    for (int o = 0; o < pic_.Empty(); ++o) {
      const double cost = costs_[o] + paintedShape;
      if (cost < bestCost) bestCost = cost, best = o;
    }
    *option = best;
    return bestCost;
  }

  // A painted triangle must be playable on its own: at the zoom that shows it, its corners keep the
  // spacing that open vertices need.
  bool Showable(Point a, Point b, Point c) const {
    const double w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const double h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    // 1.72 is the 2.0 that CheckLevel divides by the bounds, less its padding of 0.14 on both
    // sides. A triangle 0.86 level units across gets zoom 2 and needs corners 0.134 apart, which
    // is 0.26 with 3 percent to spare, halved. The division by levelUnit turns that into picture
    // units.
    const double zoom = std::clamp(1.72 / (std::max(w, h) * s_.levelUnit), 1.0, 4.0);
    const double spacing = 0.26 * 1.03 / zoom / s_.levelUnit;
    const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
                 ca = std::hypot(a.x - c.x, a.y - c.y);
    return std::min({ab, bc, ca}) >= spacing;
  }

  void Grid() {
    const double w = s_.x1 - s_.x0, h = s_.y1 - s_.y0;
    // Rounding down makes the cells at least 1.15 times minDistance wide, unless the box itself is
    // narrower. A width of 100 and a distance of 8 give 10 cells of 10, so the first vertices
    // already keep their distance.
    const int nx = std::max(1, static_cast<int>(w / (s_.minDistance * 1.15)));
    const int ny = std::max(1, static_cast<int>(h / (s_.minDistance * 1.15)));
    std::vector<int> id(static_cast<std::size_t>(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j) {
      for (int i = 0; i <= nx; ++i) {
        std::uint8_t side = 0;
        if (i == 0) side |= kLeft;
        if (i == nx) side |= kRight;
        if (j == 0) side |= kTop;
        if (j == ny) side |= kBottom;
        id[j * (nx + 1) + i] = AddPoint({s_.x0 + w * i / nx, s_.y0 + h * j / ny}, side);
      }
    }
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const int a = id[j * (nx + 1) + i], b = id[j * (nx + 1) + i + 1];
        const int c = id[(j + 1) * (nx + 1) + i], d = id[(j + 1) * (nx + 1) + i + 1];
        // y points down, so (a, b, c) has a positive area.
        if ((i + j) % 2 == 0) {
          AddTri(a, b, c), AddTri(b, d, c);
        } else {
          AddTri(a, d, c), AddTri(a, b, d);
        }
      }
    }
  }

  // The four arrays grow together and share the index. Slots of removed vertices are only marked
  // dead and not used again, so ids held by triangles stay valid.
  int AddPoint(Point p, std::uint8_t side) {
    pts_.push_back(p);
    side_.push_back(side);
    alive_.push_back(1);
    incident_.emplace_back();
    ++aliveVertices_;
    return static_cast<int>(pts_.size()) - 1;
  }

  int AddTri(int a, int b, int c) {
    int option = 0;
    const double e = Energy(a, b, c, &option);
    return AddTri(a, b, c, option, e);
  }
  int AddTri(int a, int b, int c, int option, double e) {
    int t;
    // Slots of removed triangles are used again first. An index kept across RemoveTri and AddTri
    // may therefore stand for a different triangle.
    if (!free_.empty()) {
      t = free_.back();
      free_.pop_back();
    } else {
      t = static_cast<int>(tris_.size());
      tris_.emplace_back();
    }
    tris_[t] = {{a, b, c}, option, e, true};
    if (option != pic_.Empty()) ++painted_;
    for (int v : {a, b, c}) incident_[v].push_back(t);
    return t;
  }
  void RemoveTri(int t) {
    tris_[t].alive = false;
    // The painted count and the incident lists change only together with the triangle, so they
    // agree with the mesh after each operation.
    if (tris_[t].option != pic_.Empty()) --painted_;
    for (int v : tris_[t].v) {
      auto& list = incident_[v];
      list.erase(std::find(list.begin(), list.end(), t));
    }
    free_.push_back(t);
  }

  bool Accept(double delta) {
    if (delta <= 0) return true;
    if (temperature_ <= 0) return false;
    // A rise equal to the temperature passes about 37 times in 100, a rise of three times the
    // temperature about 5 times.
    return rng_.Uniform() < std::exp(-delta / temperature_);
  }

  bool FarFromOthers(Point p, int self, int skip = -1) const {
    // Within axisGap of the right side, a point must lie exactly on x1 or be refused, which
    // prevents slivers along that side.
    if (s_.axisGap > 0 && p.x > s_.x1 - s_.axisGap && p.x < s_.x1) return false;
    const double d2 = s_.minDistance * s_.minDistance;
    for (std::size_t i = 0; i < pts_.size(); ++i) {
      if (!alive_[i] || static_cast<int>(i) == self || static_cast<int>(i) == skip) continue;
      const double dx = pts_[i].x - p.x, dy = pts_[i].y - p.y;
      if (dx * dx + dy * dy < d2) return false;
    }
    return true;
  }

  // Draws again until it hits a live slot. This ends because the corners of the box are never
  // removed; the mesh likewise always has a live triangle.
  int RandomVertex() {
    for (;;) {
      const int v = rng_.Below(static_cast<int>(pts_.size()));
      if (alive_[v]) return v;
    }
  }
  int RandomTri() {
    for (;;) {
      const int t = rng_.Below(static_cast<int>(tris_.size()));
      if (tris_[t].alive) return t;
    }
  }

  void TryMove() {
    const int v = RandomVertex();
    const std::uint8_t side = side_[v];
    if ((side & (kLeft | kRight)) && (side & (kTop | kBottom))) return;  // corners stay
    Point p = pts_[v];
    // A vertex on the left or right side keeps its x and one on the top or bottom keeps its y, so
    // the outline of the box stays straight.
    if (!(side & (kLeft | kRight))) p.x += rng_.Normal() * step_;
    if (!(side & (kTop | kBottom))) p.y += rng_.Normal() * step_;
    TryMoveTo(v, p);
  }

  // Small steps of every vertex that touches a painted triangle, kept while they lower the energy:
  // the annealing ends on a coarse grain, and outlines gain from the last fraction of a pixel.
  void Polish() {
    constexpr double kSteps[] = {0.5, 0.25};
    constexpr double kDirections[8][2] = {
        {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071, 0.7071}, {-0.7071, 0.7071}, {0.7071, -0.7071}, {-0.7071, -0.7071}};
    for (double step : kSteps) {
      for (int pass = 0; pass < 2; ++pass) {
        for (int v = 0; v < static_cast<int>(pts_.size()); ++v) {
          if (!alive_[v]) continue;
          const std::uint8_t side = side_[v];
          if ((side & (kLeft | kRight)) && (side & (kTop | kBottom))) continue;
          bool painted = false;
          for (int t : incident_[v]) painted = painted || tris_[t].option != pic_.Empty();
          // Vertices with only empty triangles around them shape no visible outline, so they are
          // left alone.
          if (!painted) continue;
          for (const auto& d : kDirections) {
            // The position is read afresh for each direction, so steps that were kept add up.
            Point p = pts_[v];
            if (!(side & (kLeft | kRight))) p.x += d[0] * step;
            if (!(side & (kTop | kBottom))) p.y += d[1] * step;
            TryMoveTo(v, p);
          }
        }
      }
    }
  }

  // Puts the vertex in place first, because Energy reads pts_, and puts it back on every refusal.
  // The new option and energy of each incident triangle wait in moved_, in the order of the
  // incident list, and are stored only after Accept. The area test also refuses a move that would
  // turn a triangle over.
  bool TryMoveTo(int v, Point p) {
    p.x = std::clamp(p.x, s_.x0, s_.x1);
    p.y = std::clamp(p.y, s_.y0, s_.y1);
    if (!FarFromOthers(p, v)) return false;
    const Point old = pts_[v];
    pts_[v] = p;
    double delta = 0;
    moved_.clear();
    for (int t : incident_[v]) {
      const auto& tri = tris_[t];
      if (Area2(pts_[tri.v[0]], pts_[tri.v[1]], pts_[tri.v[2]]) < kMinArea2) {
        pts_[v] = old;
        return false;
      }
      int option = 0;
      const double e = Energy(tri.v[0], tri.v[1], tri.v[2], &option);
      moved_.push_back({option, e});
      delta += e - tri.energy;
    }
    if (!Accept(delta)) {
      pts_[v] = old;
      return false;
    }
    for (std::size_t i = 0; i < incident_[v].size(); ++i) {
      Tri& tri = tris_[incident_[v][i]];
      // Adds 1 when an empty triangle becomes painted, takes 1 away in the opposite case, and does
      // nothing when only the colour changes.
      painted_ += (moved_[i].first != pic_.Empty() ? 1 : 0) - (tri.option != pic_.Empty() ? 1 : 0);
      tri.option = moved_[i].first;
      tris_[incident_[v][i]].energy = moved_[i].second;
    }
    return true;
  }

  // The triangle other than t that has the edge b -> a, or -1.
  int Across(int t, int a, int b) const {
    for (int u : incident_[b]) {
      if (u == t) continue;
      const auto& v = tris_[u].v;
      for (int i = 0; i < 3; ++i) {
        if (v[i] == b && v[(i + 1) % 3] == a) return u;
      }
    }
    return -1;
  }

  // Replaces the edge a-b, shared by two triangles, with the edge d-c between their opposite
  // corners.
  void TryFlip() {
    const int t1 = RandomTri();
    const int e = rng_.Below(3);
    const int a = tris_[t1].v[e], b = tris_[t1].v[(e + 1) % 3], c = tris_[t1].v[(e + 2) % 3];
    const int t2 = Across(t1, a, b);
    if (t2 < 0) return;
    int d = -1;
    for (int x : tris_[t2].v) {
      if (x != a && x != b) d = x;
    }
    // If the four corners form a concave shape, the new edge would run outside it and one of these
    // areas would not be positive, so the flip is given up.
    if (Area2(pts_[a], pts_[d], pts_[c]) < kMinArea2 || Area2(pts_[d], pts_[b], pts_[c]) < kMinArea2) return;
    int o1 = 0, o2 = 0;
    const double e1 = Energy(a, d, c, &o1), e2 = Energy(d, b, c, &o2);
    if (!Accept(e1 + e2 - tris_[t1].energy - tris_[t2].energy)) return;
    RemoveTri(t1);
    RemoveTri(t2);
    AddTri(a, d, c, o1, e1);
    AddTri(d, b, c, o2, e2);
  }

  // Takes out a vertex and fills the hole with a fan of triangles from one of its neighbours. An
  // inner vertex with 6 triangles leaves a ring of 6 and a fan of 4. Each neighbour is tried as
  // the apex and the cheapest valid fan is kept.
  void TryRemove() {
    const int v = RandomVertex();
    const std::uint8_t side = side_[v];
    if ((side & (kLeft | kRight)) && (side & (kTop | kBottom))) return;
    // The ring of neighbours in order: each incident triangle (v, x, y) links x to y.
    const auto& around = incident_[v];
    if (around.size() < 2 || around.size() > 12) return;
    std::array<int, 16> from{}, to{};
    const int n = static_cast<int>(around.size());
    for (int i = 0; i < n; ++i) {
      const auto& t = tris_[around[i]].v;
      const int at = t[0] == v ? 0 : (t[1] == v ? 1 : 2);
      from[i] = t[(at + 1) % 3];
      to[i] = t[(at + 2) % 3];
    }
    const bool boundary = side != 0;
    int start = from[0];
    // Around a border vertex the neighbours form an open chain, so the walk must begin at the one
    // that no triangle leads to. An inner ring is closed and can begin anywhere.
    if (boundary) {
      for (int i = 0; i < n; ++i) {
        bool isTarget = false;
        for (int j = 0; j < n; ++j) isTarget = isTarget || to[j] == from[i];
        if (!isTarget) start = from[i];
      }
    }
    ring_.clear();
    int current = start;
    for (int guard = 0; guard <= n; ++guard) {
      ring_.push_back(current);
      int next = -1;
      for (int i = 0; i < n; ++i) {
        if (from[i] == current) next = to[i];
      }
      if (next < 0 || next == start) break;
      current = next;
    }
    const int m = static_cast<int>(ring_.size());
    // An inner vertex has as many neighbours as triangles and a border vertex one more. Any other
    // count means that the walk did not go once around, and the vertex stays.
    if (m != (boundary ? n + 1 : n) || m < 3) return;
    double old = 0;
    for (int t : around) old += tris_[t].energy;
    double bestDelta = 1e300;
    int bestApex = -1;
    for (int apex = 0; apex < m; ++apex) {
      double e = 0;
      bool ok = true;
      for (int j = 1; j + 1 < m && ok; ++j) {
        const int p = ring_[apex], q = ring_[(apex + j) % m], r = ring_[(apex + j + 1) % m];
        // From some apexes a ring with a dent gives triangles that are turned over or too thin;
        // those apexes are dropped.
        if (Area2(pts_[p], pts_[q], pts_[r]) < kMinArea2) {
          ok = false;
          break;
        }
        int option = 0;
        e += Energy(p, q, r, &option);
      }
      if (ok && e - old < bestDelta) bestDelta = e - old, bestApex = apex;
    }
    // Removal earns the price: at 600, a fan that fits worse by up to 600 is accepted without a
    // draw.
    if (bestApex < 0 || !Accept(bestDelta - price_)) return;
    // RemoveTri erases from the very list that around refers to, so the loop runs over a copy.
    for (int t : std::vector<int>(around)) RemoveTri(t);
    alive_[v] = 0;
    --aliveVertices_;
    for (int j = 1; j + 1 < m; ++j) {
      AddTri(ring_[bestApex], ring_[(bestApex + j) % m], ring_[(bestApex + j + 1) % m]);
    }
  }

  void TryInsert() {
    int t = RandomTri();
    // Mostly where the picture is: the background needs few vertices.
    for (int k = 0; k < 3 && tris_[t].option == pic_.Empty(); ++k) t = RandomTri();
    // This is a copy, as the slot of t is refilled before the corners are last used.
    const auto v = tris_[t].v;
    if (rng_.Uniform() < 0.5) {
      // Inside the triangle.
      double u = rng_.Uniform(), w = rng_.Uniform();
      // Folds the far half of the parallelogram back into the triangle, which keeps the points
      // evenly spread: 0.8 and 0.6 become 0.2 and 0.4.
      if (u + w > 1) u = 1 - u, w = 1 - w;
      const Point p{pts_[v[0]].x + u * (pts_[v[1]].x - pts_[v[0]].x) + w * (pts_[v[2]].x - pts_[v[0]].x),
                    pts_[v[0]].y + u * (pts_[v[1]].y - pts_[v[0]].y) + w * (pts_[v[2]].y - pts_[v[0]].y)};
      if (!FarFromOthers(p, -1)) return;
      if (Area2(pts_[v[0]], pts_[v[1]], p) < kMinArea2 || Area2(pts_[v[1]], pts_[v[2]], p) < kMinArea2 ||
          Area2(pts_[v[2]], pts_[v[0]], p) < kMinArea2) {
        return;
      }
      // Energy takes ids, so the point is added before the decision. No triangle refers to it yet,
      // which is why DropLastPoint can undo it by shortening the arrays.
      const int id = AddPoint(p, 0);
      int o[3];
      const double e[3] = {Energy(v[0], v[1], id, &o[0]), Energy(v[1], v[2], id, &o[1]), Energy(v[2], v[0], id, &o[2])};
      if (!Accept(e[0] + e[1] + e[2] - tris_[t].energy + price_)) {
        DropLastPoint();
        return;
      }
      RemoveTri(t);
      AddTri(v[0], v[1], id, o[0], e[0]);
      AddTri(v[1], v[2], id, o[1], e[1]);
      AddTri(v[2], v[0], id, o[2], e[2]);
      return;
    }
    // On an edge, splitting the triangles on both sides.
    const int k = rng_.Below(3);
    const int a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
    const int t2 = Across(t, a, b);
    // The split falls between 0.3 and 0.7 of the edge, away from both ends.
    const double s = 0.3 + 0.4 * rng_.Uniform();
    const Point p{pts_[a].x + s * (pts_[b].x - pts_[a].x), pts_[a].y + s * (pts_[b].y - pts_[a].y)};
    if (!FarFromOthers(p, -1)) return;
    int d = -1;
    if (t2 >= 0) {
      for (int x : tris_[t2].v) {
        if (x != a && x != b) d = x;
      }
    }
    // A new border vertex gets the flag its edge's ends have in common: between the top left
    // corner and another top vertex that is kTop, so it can later slide along the top only.
    // Splitting an inner edge gives an inner vertex, even if both ends lie on the border.
    const std::uint8_t side = t2 >= 0 ? 0 : static_cast<std::uint8_t>(side_[a] & side_[b]);
    if (t2 < 0 && side == 0) return;
    if (Area2(pts_[a], p, pts_[c]) < kMinArea2 || Area2(p, pts_[b], pts_[c]) < kMinArea2) return;
    if (d >= 0 && (Area2(pts_[b], p, pts_[d]) < kMinArea2 || Area2(p, pts_[a], pts_[d]) < kMinArea2)) return;
    const int id = AddPoint(p, side);
    int o[4] = {0, 0, 0, 0};
    double e[4] = {Energy(a, id, c, &o[0]), Energy(id, b, c, &o[1]), 0, 0};
    double old = tris_[t].energy;
    if (d >= 0) {
      e[2] = Energy(b, id, d, &o[2]);
      e[3] = Energy(id, a, d, &o[3]);
      old += tris_[t2].energy;
    }
    // On the border only two triangles are made, and the two unused energies stay 0.
    if (!Accept(e[0] + e[1] + e[2] + e[3] - old + price_)) {
      DropLastPoint();
      return;
    }
    RemoveTri(t);
    AddTri(a, id, c, o[0], e[0]);
    AddTri(id, b, c, o[1], e[1]);
    if (d >= 0) {
      RemoveTri(t2);
      AddTri(b, id, d, o[2], e[2]);
      AddTri(id, a, d, o[3], e[3]);
    }
  }

  // Valid only for a point that no triangle uses yet, straight after AddPoint.
  void DropLastPoint() {
    pts_.pop_back();
    side_.pop_back();
    alive_.pop_back();
    incident_.pop_back();
    --aliveVertices_;
  }

  Mesh Result() const {
    Mesh mesh;
    // Dead vertices are left out, so the rest get new, gapless numbers and the triangles are
    // translated to them. Empty triangles are kept in the mesh with their option.
    std::vector<int> index(pts_.size(), -1);
    for (std::size_t i = 0; i < pts_.size(); ++i) {
      if (!alive_[i]) continue;
      index[i] = static_cast<int>(mesh.points.size());
      mesh.points.push_back(pts_[i]);
    }
    for (const auto& t : tris_) {
      if (t.alive) mesh.triangles.push_back({index[t.v[0]], index[t.v[1]], index[t.v[2]], t.option});
    }
    return mesh;
  }

  const Picture& pic_;
  FitSettings s_;
  Rng rng_;
  std::vector<double> costs_;
  std::vector<Point> pts_;
  std::vector<std::uint8_t> side_;
  std::vector<std::uint8_t> alive_;
  std::vector<std::vector<int>> incident_;
  std::vector<Tri> tris_;
  std::vector<int> free_;
  // This buffer and moved_ are scratch space for a single operation, kept as members to save
  // allocations.
  std::vector<int> ring_;
  std::vector<std::pair<int, double>> moved_;
  int aliveVertices_ = 0;
  int painted_ = 0;
  double price_ = 0, temperature_ = 0, step_ = 1, maxArea_ = 0;
};

}  // namespace

Mesh Fit(const Picture& picture, const FitSettings& settings) { return Annealer(picture, settings).Run(); }

// Judges by the picture alone, without the prices for shape and size that Energy adds, so the
// answer can differ from the option the fit chose. Ties go to empty, and cost may be null if the
// caller does not need it.
int BestOption(const Picture& picture, Point a, Point b, Point c, double* cost) {
  std::vector<double> costs(picture.options);
  DataCosts(picture, a, b, c, costs.data());
  int best = picture.Empty();
  for (int o = 0; o < picture.Empty(); ++o) {
    if (costs[o] < costs[best]) best = o;
  }
  if (cost != nullptr) *cost = costs[best];
  return best;
}

}  // namespace bake
