/*
 * Turns a glyph into a playable level: a triangle mesh is fitted to the picture, stripped of its
 * empty triangles and loose pieces, converted to level units, coloured, shaded, split into
 * segments and checked. BakeLevel drives these steps and repeats them with a new seed until a
 * level passes the check or the attempts run out. Mesh points are in pixels with y pointing down;
 * ToLevel is the step that moves them to centred level units with y pointing up. The steps depend
 * on their order, since shading needs the height field of the finished outline and the mechanics
 * need the lines that Segment assigns.
 */
#include "levels/Bake.h"

#include "levels/Check.h"
#include "levels/Colour.h"
#include "levels/Fit.h"
#include "levels/Picture.h"
#include "levels/Raster.h"
#include "levels/Rng.h"
#include "levels/Segment.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace bake {
namespace {

constexpr double kMinDistance = 0.065;  // level units between vertices
// The x of the picture's right edge in level units. A picture 200 pixels wide thus has 0.775 / 100
// = 0.00775 units to a pixel.
constexpr double kPictureHalfWidth = 0.775;
constexpr double kMirrorLimit = 0.085;  // asymmetry under which a glyph is fitted by halves
constexpr double kLoosePiece = 0.02;    // share of the painted area under which a piece is dropped
constexpr double kColourRadius = 14.0;  // pixels this close to the winning colour make its average
// The lightness difference that Shade aims for between neighbours of the same palette colour.
constexpr double kNeighbourContrast = 4.5;
constexpr double kRefitBelow = 0.96;  // overlap under which a fit is tried with the other outline prices  // overlap
                                      // under which a fit is tried with the other outline prices

Mesh Mirror(const Mesh& half, double axis) {
  // The half keeps its vertex numbers and the reflected vertices are appended after them. A point
  // on the axis is its own image, so both halves share it and the seam has no doubled vertices.
  // With the axis at 50, a point at x = 30 gets an image at 70.
  Mesh full = half;
  std::vector<int> image(half.points.size());
  for (std::size_t i = 0; i < half.points.size(); ++i) {
    const Point p = half.points[i];
    if (std::abs(p.x - axis) < 1e-9) {
      image[i] = static_cast<int>(i);
    } else {
      image[i] = static_cast<int>(full.points.size());
      full.points.push_back({2 * axis - p.x, p.y});
    }
  }
  // Reflection reverses the winding, so b and c change places to restore it.
  for (const auto& t : half.triangles) full.triangles.push_back({image[t.a], image[t.c], image[t.b], t.option});
  return full;
}

// Keeps the painted triangles, without pieces too small to matter.
std::vector<MeshTriangle> Painted(const Mesh& mesh, int empty) {
  // Triangles belong to one piece when they are linked through shared edges; touching at a corner
  // does not join them. The edge map lists the triangles on each edge under its sorted vertex
  // pair, and a flood fill over it numbers the pieces and sums their areas.
  std::vector<MeshTriangle> painted;
  for (const auto& t : mesh.triangles) {
    if (t.option != empty) painted.push_back(t);
  }
  const int n = static_cast<int>(painted.size());
  std::map<std::pair<int, int>, std::vector<int>> byEdge;
  for (int i = 0; i < n; ++i) {
    const auto& t = painted[i];
    for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
      byEdge[std::minmax(p, q)].push_back(i);
    }
  }
  std::vector<int> piece(n, -1);
  std::vector<double> pieceArea;
  double total = 0;
  for (int start = 0; start < n; ++start) {
    if (piece[start] >= 0) continue;
    const int id = static_cast<int>(pieceArea.size());
    pieceArea.push_back(0);
    std::vector<int> stack{start};
    piece[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const auto& t = painted[i];
      const double area = std::abs(Area2(mesh.points[t.a], mesh.points[t.b], mesh.points[t.c])) / 2;
      pieceArea[id] += area;
      total += area;
      for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
        for (int j : byEdge[std::minmax(p, q)]) {
          // The piece number is set when a triangle is pushed, not when it is popped, so no
          // triangle is stacked twice and its area counts once.
          if (piece[j] < 0) piece[j] = id, stack.push_back(j);
        }
      }
    }
  }
  std::vector<MeshTriangle> kept;
  for (int i = 0; i < n; ++i) {
    // The total is known only after the fill has ended, hence the separate pass. With a total of
    // 5000 the limit is 100, and a piece of exactly 100 stays.
    if (pieceArea[piece[i]] >= kLoosePiece * total) kept.push_back(painted[i]);
  }
  return kept;
}

// The overlap of the painted triangles with the glyph's silhouette, both taken at the glyph's pixel
// centres: a pixel is artwork when it is at least half opaque, and painted when its centre is inside a
// triangle. (Sampling finer than the glyph would compare the outline with the pixels' square steps.)
double Iou(const Picture& pic, const Mesh& mesh, const std::vector<MeshTriangle>& painted) {
  const int w = pic.width, h = pic.height;
  // Marking pixels first means that one hit by several triangles still counts once.
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(w) * h, 0);
  for (const auto& t : painted) {
    ForEachPixel(w, h, mesh.points[t.a], mesh.points[t.b], mesh.points[t.c],
                 [&](int x, int y) { covered[y * w + x] = 1; });
  }
  double both = 0, either = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool art = pic.Opaque(x, y);
      const bool in = covered[y * w + x] != 0;
      both += art && in ? 1 : 0;
      either += art || in ? 1 : 0;
    }
  }
  // With neither artwork nor paint the result is 0 instead of a division by zero. If 900 pixels
  // are in both and 1000 in at least one, it is 0.9.
  return either == 0 ? 0 : both / either;
}

// The base and option lists run parallel to level.triangles, and Shade reads all three by the same
// index, so triangles must not be reordered or removed before it has run.
struct Shaped {
  Level level;
  std::vector<Lab> base;    // each triangle's colour before shading
  std::vector<int> option;  // each triangle's palette colour
  double colourError = 0;
};

Shaped ToLevel(const Picture& pic, const Mesh& mesh, const std::vector<MeshTriangle>& painted) {
  Shaped out;
  const double scale = kPictureHalfWidth / (pic.width / 2.0);
  // Maps mesh vertices to level vertices, with -1 for those not yet copied. Vertices used only by
  // dropped triangles never get a number, so the level has no orphans.
  std::vector<int> index(mesh.points.size(), -1);
  for (const auto& t : painted) {
    for (int v : {t.a, t.b, t.c}) {
      if (index[v] >= 0) continue;
      index[v] = static_cast<int>(out.level.vertices.size());
      LevelVertex lv;
      // The origin moves to the picture's centre and y is flipped below. In a picture 200 pixels
      // wide, x = 150 becomes 50 * 0.00775 = 0.3875.
      lv.x = std::round((mesh.points[v].x - pic.width / 2.0) * scale * 1e4) / 1e4;
      lv.y = std::round((pic.height / 2.0 - mesh.points[v].y) * scale * 1e4) / 1e4;
      out.level.vertices.push_back(lv);
    }
  }
  double errorSum = 0, errorCount = 0;
  for (const auto& t : painted) {
    // The average of the pixels close to the winning colour.
    const Lab& winner = pic.palette[t.option];
    double L = 0, a = 0, b = 0, n = 0;
    ForEachPixel(pic.width, pic.height, mesh.points[t.a], mesh.points[t.b], mesh.points[t.c], [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y) * pic.width + x;
      if (pic.alpha[i] < 0.5 || DeltaE(pic.original[i], winner) > kColourRadius) return;
      L += pic.original[i].L, a += pic.original[i].a, b += pic.original[i].b, n += 1;
    });
    // A triangle may contain no pixel near enough to the winner, or no pixel centre at all; it
    // then takes the palette colour itself.
    const Lab colour = n > 0 ? Lab{L / n, a / n, b / n} : winner;
    // The error is taken over all pixels at least half opaque, including those too far from the
    // winner to enter the average. Stray colours inside a triangle therefore show up in
    // colourError.
    ForEachPixel(pic.width, pic.height, mesh.points[t.a], mesh.points[t.b], mesh.points[t.c], [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y) * pic.width + x;
      if (pic.alpha[i] < 0.5) return;
      errorSum += DeltaE(pic.original[i], colour);
      errorCount += 1;
    });
    LevelTriangle lt;
    lt.a = index[t.a], lt.b = index[t.b], lt.c = index[t.c];
    for (int k = 0; k < 3; ++k) {
      const Point p = mesh.points[k == 0 ? t.a : (k == 1 ? t.b : t.c)];
      // Texture coordinates are fractions of the picture with v counted from the bottom, so the
      // top left pixel corner is (0, 1).
      lt.uv[k] = {std::round(p.x / pic.width * 1e4) / 1e4, std::round((1.0 - p.y / pic.height) * 1e4) / 1e4};
    }
    out.level.triangles.push_back(lt);
    out.base.push_back(colour);
    out.option.push_back(t.option);
  }
  out.colourError = errorCount > 0 ? errorSum / errorCount : 0;
  return out;
}

// Facets lit from the upper left over the inflated silhouette; like-coloured neighbours kept apart in
// lightness so that their shared line shows.
void Shade(Shaped& s, const HeightField& field) {
  Level& level = s.level;
  // Direction towards the light, of nearly unit length: left, up and towards the viewer.
  // Subtracting lz further down makes a flat facet come out at 0, so it keeps its base lightness.
  const double lx = -0.42, ly = 0.58, lz = 0.70;
  const int n = static_cast<int>(level.triangles.size());
  std::vector<double> lightness(n);
  for (int i = 0; i < n; ++i) {
    const auto& t = level.triangles[i];
    double p[3][3];
    int k = 0;
    for (int v : {t.a, t.b, t.c}) {
      p[k][0] = level.vertices[v].x, p[k][1] = level.vertices[v].y;
      p[k][2] = 0.45 * field.At(level.vertices[v].x, level.vertices[v].y);
      ++k;
    }
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    double nx = u[1] * v[2] - u[2] * v[1], ny = u[2] * v[0] - u[0] * v[2], nz = u[0] * v[1] - u[1] * v[0];
    // The sign of the normal depends on the winding; turning it towards the viewer makes the
    // shading independent of vertex order.
    if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double shade = len > 0 ? (nx * lx + ny * ly + nz * lz) / len - lz : 0;
    // The inner clamp limits the shading, the outer one keeps the lightness off pure black and
    // white. A shade of -0.6 gives -15.6, cut to -13, so a base of 60 becomes 47.
    lightness[i] = std::clamp(s.base[i].L + std::clamp(26.0 * shade, -13.0, 9.0), 2.0, 98.0);
  }
  std::map<std::pair<int, int>, std::vector<int>> byEdge;
  for (int i = 0; i < n; ++i) {
    const auto& t = level.triangles[i];
    for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
      byEdge[std::minmax(p, q)].push_back(i);
    }
  }
  // Pushing one pair apart can bring either triangle closer to another neighbour, so the sweep is
  // repeated. Six passes bound the work but do not guarantee the full contrast on every edge.
  for (int pass = 0; pass < 6; ++pass) {
    for (const auto& [edge, pair] : byEdge) {
      // Outline edges have a single triangle, and different palette colours are left as they are.
      if (pair.size() != 2 || s.option[pair[0]] != s.option[pair[1]]) continue;
      const int i = pair[0], j = pair[1];
      const double d = lightness[i] - lightness[j];
      if (std::abs(d) >= kNeighbourContrast) continue;
      // Each side moves by half of what is lacking: 60 and 61 differ by 1, so each moves 1.75, to
      // 58.25 and 62.75, which is 4.5 apart.
      const double push = (kNeighbourContrast - std::abs(d)) / 2;
      const double sign = d > 0 || (d == 0 && i < j) ? 1.0 : -1.0;
      lightness[i] = std::clamp(lightness[i] + sign * push, 2.0, 98.0);
      lightness[j] = std::clamp(lightness[j] - sign * push, 2.0, 98.0);
    }
  }
  for (int i = 0; i < n; ++i) {
    const auto rgb = ToRgb({lightness[i], s.base[i].a, s.base[i].b});
    auto& c = level.triangles[i].color;
    for (int k = 0; k < 3; ++k) c[k] = std::round(rgb[k] * 1e4) / 1e4;
    c[3] = 1;
  }
}

// Automatic lines and self-opening triangles in a few segments, leaving the player lines to draw.
void AddMechanics(Level& level) {
  // Works on the result of Segment, so it has to run after it. Lines are keyed by their sorted
  // vertex pair, which gives a line one entry whichever end lists it.
  const int segments = static_cast<int>(level.segmentsBounds.size());
  std::map<std::pair<int, int>, int> lineSegment;
  for (std::size_t v = 0; v < level.vertices.size(); ++v) {
    for (int s = 0; s < static_cast<int>(level.vertices[v].required.size()); ++s) {
      for (int o : level.vertices[v].required[s]) lineSegment[std::minmax(static_cast<int>(v), o)] = s;
    }
  }
  // The lowest segment in which the vertex has a required line of its own, or the segment count if
  // it has none; that value equals no real segment.
  auto firstSegment = [&](int v) {
    const auto& r = level.vertices[v].required;
    for (int s = 0; s < static_cast<int>(r.size()); ++s) {
      if (!r[s].empty()) return s;
    }
    return segments;
  };
  // Lines already given to a mechanic. They no longer count as lines to draw, and no later
  // triangle may reuse them.
  std::set<std::pair<int, int>> taken;
  auto linesIn = [&](int s) {
    int count = 0;
    for (const auto& [line, seg] : lineSegment) count += seg == s && !taken.contains(line) ? 1 : 0;
    return count;
  };
  // Segment 0 gets no mechanics. After it the kinds rotate: segments 1 and 4 may get an automatic
  // line, 2 and 5 a triangle that opens on start, 3 and 6 one that opens after a neighbour.
  for (int s = 1; s < segments; ++s) {
    const int kind = s % 3;
    if (kind == 1) {
      for (const auto& [line, seg] : lineSegment) {
        // Three free lines are needed before one is taken, so at least two are left to draw.
        if (seg != s || linesIn(s) < 3) continue;
        if (firstSegment(line.first) == s || firstSegment(line.second) == s) {
          level.autoLines.push_back(line);
          taken.insert(line);
          break;
        }
      }
    } else {
      for (auto& t : level.triangles) {
        if (t.segment != s) continue;
        const std::pair<int, int> edges[3] = {std::minmax(t.a, t.b), std::minmax(t.b, t.c), std::minmax(t.c, t.a)};
        if (std::any_of(std::begin(edges), std::end(edges), [&](auto& e) { return taken.contains(e); })) continue;
        // A triangle takes at most three of the segment's lines, so requiring six leaves at least
        // three. The count is the same for the segment's other triangles, so there is no point in
        // trying them.
        if (linesIn(s) < 6) break;
        (kind == 2 ? t.opensOnStart : t.opensAfterNeighbour) = true;
        for (const auto& e : edges) taken.insert(e);
        break;
      }
    }
  }
}

}  // namespace

// Builds a dome over the silhouette: the painted cells are marked on a square grid, a membrane
// held at 0 outside them is relaxed upwards, and the result is scaled to the range 0 to 1.
HeightField::HeightField(const Level& level) : h_(static_cast<std::size_t>(kSize) * kSize, 0.0) {
  const double cell = 2 * kExtent / kSize;
  std::vector<std::uint8_t> inside(h_.size(), 0);
  auto toGrid = [&](const LevelVertex& v) { return Point{(v.x + kExtent) / cell, (kExtent - v.y) / cell}; };
  for (const auto& t : level.triangles) {
    ForEachPixel(kSize, kSize, toGrid(level.vertices[t.a]), toGrid(level.vertices[t.b]), toGrid(level.vertices[t.c]),
                 [&](int x, int y) { inside[y * kSize + x] = 1; });
  }
  // Solve laplacian(h) = -1 inside with h = 0 outside, by over-relaxed Gauss-Seidel.
  for (int iteration = 0; iteration < 500; ++iteration) {
    // The outermost cells are skipped, so they stay 0 and the four neighbour lookups stay inside
    // the array.
    for (int y = 1; y + 1 < kSize; ++y) {
      for (int x = 1; x + 1 < kSize; ++x) {
        const int i = y * kSize + x;
        if (!inside[i]) continue;
        const double target = (h_[i - 1] + h_[i + 1] + h_[i - kSize] + h_[i + kSize] + 1.0) / 4.0;
        // Values are updated in place, so later cells in the sweep already see the new ones. The
        // factor overshoots the target to converge faster and must stay below 2, or the iteration
        // would not settle.
        h_[i] += 1.9 * (target - h_[i]);
      }
    }
  }
  const double top = *std::max_element(h_.begin(), h_.end());
  // The square root makes the surface rise steeply at the outline and flatten towards the top: a
  // quarter of the maximum becomes 0.5. For a level without painted cells the maximum is 0 and the
  // field stays flat.
  for (double& v : h_) v = top > 0 ? std::sqrt(std::max(0.0, v) / top) : 0.0;
}

double HeightField::At(double x, double y) const {
  const double cell = 2 * kExtent / kSize;
  // Values belong to cell centres, hence the half cell. The upper limit keeps ix + 1 in the grid:
  // with 64 cells it is 62.999, which reads cells 62 and 63. Points beyond the grid take the value
  // at its border.
  const double gx = std::clamp((x + kExtent) / cell - 0.5, 0.0, kSize - 1.001);
  const double gy = std::clamp((kExtent - y) / cell - 0.5, 0.0, kSize - 1.001);
  const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
  const double fx = gx - ix, fy = gy - iy;
  const auto at = [&](int cx, int cy) { return h_[cy * kSize + cx]; };
  return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
         (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
}

// The first attempt without problems is returned with its level and model. If none succeeds, the
// result carries the problems and the measurements of the last attempt, and level and model are
// never assigned.
BakeResult BakeLevel(const BakeRequest& request) {
  BakeResult result;
  const Picture even = Prepare(request.glyph, OutlineCost::kEven);
  std::optional<Picture> contrast;  // prepared when a fit needs it
  const double pixel = kPictureHalfWidth / (even.width / 2.0);
  result.mirrored = Asymmetry(even) < kMirrorLimit;
  for (int attempt = 0; attempt < request.attempts; ++attempt) {
    result.attempts = attempt + 1;
    FitSettings settings;
    settings.x0 = 0, settings.y0 = 0, settings.x1 = even.width, settings.y1 = even.height;
    settings.target = request.target;
    settings.sweeps = request.sweeps;
    settings.minDistance = kMinDistance / pixel;
    settings.levelUnit = pixel;
    // Depends only on the request's seed and the attempt, so the same request uses the same seeds.
    // Seed 1 gives 7936 for the first attempt and 112665 for the second.
    settings.seed = request.seed * 7919 + static_cast<std::uint64_t>(attempt) * 104729 + 17;
    if (result.mirrored) {
      settings.x1 = even.width / 2.0;
      // Only the left half is fitted, with half the target rounded up: 45 becomes 23.
      settings.target = (request.target + 1) / 2;
      // A vertex and its mirror image are twice as far apart as the vertex is from the axis, so
      // half the minimum distance is the gap that keeps such a pair far enough apart.
      settings.axisGap = settings.minDistance / 2;
    }
    auto fit = [&](const Picture& pic) {
      Mesh mesh = Fit(pic, settings);
      // Mirroring comes before the pieces are weighed and the overlap measured, so both judge the
      // whole figure.
      if (result.mirrored) mesh = Mirror(mesh, pic.width / 2.0);
      std::vector<MeshTriangle> painted = Painted(mesh, pic.Empty());
      const double iou = Iou(pic, mesh, painted);
      return std::tuple{std::move(mesh), std::move(painted), iou};
    };
    auto [mesh, painted, iou] = fit(even);
    // Even outline prices give the truest outlines, but can let a thin part go: then the picture is
    // fitted again with prices that hold on to it, and the closer fit is kept.
    if (iou < kRefitBelow) {
      if (!contrast) contrast = Prepare(request.glyph, OutlineCost::kContrast);
      auto [otherMesh, otherPainted, otherIou] = fit(*contrast);
      // Mesh, triangles and overlap are replaced together, because the triangles index the points
      // of their own mesh. On a tie the even fit stays.
      if (otherIou > iou) mesh = std::move(otherMesh), painted = std::move(otherPainted), iou = otherIou;
    }
    result.iou = iou;
    // Colours come from the even picture even when the contrast fit won, so the triangles' option
    // numbers must mean the same palette entries in both pictures.
    Shaped shaped = ToLevel(even, mesh, painted);
    result.colourError = shaped.colourError;
    // Has to be built before the level is moved out of shaped. The same field is used again for
    // the model.
    const HeightField field(shaped.level);
    Shade(shaped, field);
    Level level = std::move(shaped.level);
    if (!Segment(level, settings.seed ^ 0x5EEDULL)) {
      result.problems = {"no split into segments keeps the rules"};
      continue;
    }
    // Added before the check, so that CheckLevel judges the level with its mechanics in place.
    if (request.mechanics) AddMechanics(level);
    if (request.realistic) level.texture = "textures/" + request.id + ".png";
    level.realistic = request.realistic;
    result.problems = CheckLevel(level);
    if (!result.problems.empty()) continue;
    // The model is built while the level is still here; the next line moves it into the result.
    result.model = BuildModel(level, field);
    result.level = std::move(level);
    return result;
  }
  return result;
}

}  // namespace bake
