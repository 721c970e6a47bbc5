/*
 * Turns a glyph's pixels into a Picture: cleaned Lab colours, a small palette, pixel weights and a
 * table of painting costs. Prepare runs the steps in the order they depend on: FillGlints edits
 * the colours that Median smooths, KMeans draws the palette from the smoothed result,
 * NearestColour labels the pixels for Weights, and the weights scale the costs. An alpha of 0.5
 * divides artwork from background in these steps, while the cost table uses interpolated alpha.
 * Asymmetry compares a prepared Picture with its mirror image.
 */
#include "levels/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

// With the option of leaving a place empty this makes at most 17 options, and the prefix table
// grows with their number.
constexpr int kMaxColours = 16;
// The outline's two mistakes, per pixel. Three times the 75 and 62 that weigh them against a colour
// mismatch of the same size: measured over a sample of glyphs, this lifts the median silhouette overlap
// at 30 triangles from 0.937 to 0.962 (0.971 to 0.974 at 80) with little cost in colour.
constexpr double kArtworkLeftEmpty = 3 * 75.0;
constexpr double kBackgroundPainted = 3 * 62.0;

std::vector<Lab> KMeans(const std::vector<Lab>& colours, const std::vector<double>& mass) {
  // Seeds: the heaviest colour, then repeatedly the colour farthest (by mass-weighted distance) from
  // all chosen ones. Deterministic, and it keeps small but distinct colours such as eyes.
  std::vector<Lab> centres;
  std::vector<double> nearest(colours.size(), 1e18);
  std::size_t first = 0;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (mass[i] > mass[first]) first = i;
  }
  if (colours.empty()) return centres;
  centres.push_back(colours[first]);
  while (static_cast<int>(centres.size()) < kMaxColours) {
    double best = 0;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      // Comparing with the newest centre is enough, as nearest already holds the minimum over the
      // earlier ones.
      nearest[i] = std::min(nearest[i], DeltaE(colours[i], centres.back()));
      // The root damps the mass: 9 pixels at distance 40 score 120 and beat 100 pixels at distance
      // 10, which score 100.
      const double score = nearest[i] * std::sqrt(mass[i]);
      if (score > best) best = score, pick = i;
    }
    // If each colour already is a centre, no score exceeds 0, pick stays 0 and its distance of 0
    // ends the loop as well.
    if (nearest[pick] < 6.0) break;
    centres.push_back(colours[pick]);
  }
  std::vector<int> label(colours.size());
  for (int iteration = 0; iteration < 12; ++iteration) {
    std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
      int bestK = 0;
      double best = 1e18;
      for (std::size_t k = 0; k < centres.size(); ++k) {
        const double d = DeltaE(colours[i], centres[k]);
        if (d < best) best = d, bestK = static_cast<int>(k);
      }
      label[i] = bestK;
      sums[bestK][0] += colours[i].L * mass[i];
      sums[bestK][1] += colours[i].a * mass[i];
      sums[bestK][2] += colours[i].b * mass[i];
      sums[bestK][3] += mass[i];
    }
    std::vector<Lab> next;
    for (const auto& s : sums) {
      if (s[3] >= 6.0) next.push_back({s[0] / s[3], s[1] / s[3], s[2] / s[3]});
    }
    // Merge centres that came out too close to tell apart.
    std::vector<Lab> merged;
    for (const Lab& c : next) {
      bool close = false;
      // A centre within 5 of one already kept is dropped, not averaged with it, so the earlier one
      // stands unchanged.
      for (const Lab& m : merged) close = close || DeltaE(c, m) < 5.0;
      if (!close) merged.push_back(c);
    }
    centres = merged;
  }
  return centres;
}

// Ties go to the lower index. An empty palette would give 0 too, so Prepare makes sure of one
// entry before calling.
int NearestColour(const std::vector<Lab>& palette, const Lab& c) {
  int best = 0;
  double bestD = 1e18;
  for (std::size_t k = 0; k < palette.size(); ++k) {
    const double d = DeltaE(c, palette[k]);
    if (d < bestD) bestD = d, best = static_cast<int>(k);
  }
  return best;
}

// Small bright specks inside dark areas (the glints in eyes) take the colour around them, so that an
// eye stays one dark shape.
void FillGlints(int w, int h, const std::vector<double>& alpha, std::vector<Lab>& lab) {
  std::vector<int> component(static_cast<std::size_t>(w) * h, -1);
  std::vector<int> stack, members;
  int next = 0;
  for (int start = 0; start < w * h; ++start) {
    if (component[start] >= 0 || alpha[start] < 0.5 || lab[start].L < 75) continue;
    members.clear();
    stack.assign(1, start);
    component[start] = next;
    bool tooBig = false;
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      members.push_back(p);
      // The fill goes on past 14 pixels so that the whole area gets marked; stopping early would
      // let its remainder start again as a small speck.
      if (members.size() > 14) tooBig = true;
      const int x = p % w, y = p / w;
      const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : around) {
        const int nx = x + d[0], ny = y + d[1];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int q = ny * w + nx;
        if (component[q] < 0 && alpha[q] >= 0.5 && lab[q].L >= 75) {
          component[q] = next;
          stack.push_back(q);
        }
      }
    }
    ++next;
    if (tooBig) continue;
    double sumL = 0, sumA = 0, sumB = 0;
    int count = 0;
    bool open = false;
    for (int p : members) {
      const int x = p % w, y = p / w;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const int q = ny * w + nx;
          // Other pixels within two steps count once for each member that reaches them, so close
          // surroundings weigh more.
          if (component[q] == component[p]) continue;
          if (alpha[q] < 0.5) open = true;
          sumL += lab[q].L, sumA += lab[q].a, sumB += lab[q].b, ++count;
        }
      }
    }
    // A speck keeps its colour when background lies within two pixels or when its surroundings
    // average lighter than 40.
    if (open || count == 0 || sumL / count > 40) continue;
    for (int p : members) lab[p] = {sumL / count, sumA / count, sumB / count};
  }
}

// Reads lab and writes to a copy, so smoothed values do not feed into later pixels. The 5 by 5
// window includes the opaque centre pixel, so the lists are not empty. Each channel takes its own
// median, which can yield a colour that no single pixel had.
std::vector<Lab> Median(int w, int h, const std::vector<double>& alpha, const std::vector<Lab>& lab) {
  std::vector<Lab> out = lab;
  std::vector<double> ls, as, bs;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (alpha[y * w + x] < 0.5) continue;
      ls.clear(), as.clear(), bs.clear();
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || alpha[ny * w + nx] < 0.5) continue;
          const Lab& c = lab[ny * w + nx];
          ls.push_back(c.L), as.push_back(c.a), bs.push_back(c.b);
        }
      }
      const std::size_t mid = ls.size() / 2;
      std::nth_element(ls.begin(), ls.begin() + static_cast<std::ptrdiff_t>(mid), ls.end());
      std::nth_element(as.begin(), as.begin() + static_cast<std::ptrdiff_t>(mid), as.end());
      std::nth_element(bs.begin(), bs.begin() + static_cast<std::ptrdiff_t>(mid), bs.end());
      out[y * w + x] = {ls[mid], as[mid], bs[mid]};
    }
  }
  return out;
}

// Chamfer distance (in pixels) from each artwork pixel to the nearest background pixel.
std::vector<double> DistanceToBackground(int w, int h, const std::vector<double>& alpha) {
  std::vector<double> d(static_cast<std::size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) d[i] = alpha[i] < 0.5 ? 0.0 : 1e9;
  // Beyond the border counts as background, so artwork cut off by the image edge has distance 1
  // there.
  auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0 : d[y * w + x]; };
  // This pass carries distances right and down, the next one left and up. Each reads neighbours it
  // has just updated, so the scan directions must stay as they are.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double& v = d[y * w + x];
      v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + 1.414, at(x + 1, y - 1) + 1.414});
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = w - 1; x >= 0; --x) {
      double& v = d[y * w + x];
      v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.414, at(x - 1, y + 1) + 1.414});
    }
  }
  return d;
}

// Needs alpha, smoothed and palette filled in, and a label of -1 for background. Background pixels
// keep a weight of 1 in both tables.
void Weights(Picture& p, const std::vector<int>& label) {
  const int w = p.width, h = p.height;
  std::vector<double>& weight = p.weight;
  weight.assign(static_cast<std::size_t>(w) * h, 1.0);
  p.outlineWeight.assign(static_cast<std::size_t>(w) * h, 1.0);
  const std::vector<double> distance = DistanceToBackground(w, h, p.alpha);
  // Compact dark blobs (eyes, nostrils): connected pixels of one dark colour, small and roundish.
  std::vector<double> blob(static_cast<std::size_t>(w) * h, 1.0);
  std::vector<int> seen(static_cast<std::size_t>(w) * h, 0), stack, members;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || label[start] < 0 || p.palette[label[start]].L > 42) continue;
    members.clear();
    stack.assign(1, start);
    seen[start] = 1;
    int minX = w, maxX = 0, minY = h, maxY = 0;
    while (!stack.empty()) {
      const int q = stack.back();
      stack.pop_back();
      members.push_back(q);
      const int x = q % w, y = q / w;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : around) {
        const int nx = x + d[0], ny = y + d[1];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int r = ny * w + nx;
        if (!seen[r] && label[r] == label[start]) seen[r] = 1, stack.push_back(r);
      }
    }
    const double box = static_cast<double>(maxX - minX + 1) * (maxY - minY + 1);
    const double size = static_cast<double>(members.size());
    // The filled share of the bounding box separates compact shapes from open ones: a 4 by 4
    // square without its corners fills 12 of 16 and passes, a one-pixel frame of 10 by 10 fills 36
    // of 100 and does not.
    if (size >= 3 && size <= 0.02 * w * h && size / box > 0.45) {
      for (int q : members) blob[q] = 3.0;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      if (p.alpha[i] < 0.5) continue;
      double contrast = 0;
      double widest = 0;
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const int j = ny * w + nx;
          // The largest distance nearby tells how broad the shape is. A pixel on a broad shape's
          // straight edge has distance 1 itself but finds 4 three pixels further in, above the
          // limit of 3.5.
          widest = std::max(widest, distance[j]);
          if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
            // Bordering on background counts as a contrast of 40, beyond the 30 that already gives
            // the full factor of 3.
            const double dE = p.alpha[j] < 0.5 ? 40.0 : DeltaE(p.smoothed[i], p.smoothed[j]);
            contrast = std::max(contrast, dE);
          }
        }
      }
      double value = 1.0 + 2.0 * std::min(1.0, contrast / 30.0);  // up to 3x for local contrast
      const double thin = widest <= 3.5 ? 1.5 : 1.0;              // limbs a few pixels wide
      weight[i] = value * std::min(4.5, thin * blob[i]);
      // With kEven, contrast stays out of the price of leaving artwork empty, so outline pixels do
      // not gain their triple factor there.
      p.outlineWeight[i] = p.outline == OutlineCost::kEven ? std::min(4.5, thin * blob[i]) : weight[i];
    }
  }
}

}  // namespace

Picture Prepare(const Glyph& glyph, OutlineCost outline) {
  Picture p;
  p.outline = outline;
  p.width = glyph.width;
  p.height = glyph.height;
  const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
  p.alpha.resize(n);
  p.original.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* c = &glyph.rgba[i * 4];
    p.alpha[i] = c[3] / 255.0;
    p.original[i] = ToLab(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0);
  }
  FillGlints(p.width, p.height, p.alpha, p.original);
  p.smoothed = Median(p.width, p.height, p.alpha, p.original);

  // Palette from a histogram of the smoothed artwork (Lab quantised to 2 units).
  std::vector<std::pair<std::uint32_t, std::size_t>> keys;
  for (std::size_t i = 0; i < n; ++i) {
    if (p.alpha[i] < 0.5) continue;
    const Lab& c = p.smoothed[i];
    const auto q = [](double v, double lo) {
      return static_cast<std::uint32_t>(std::clamp((v - lo) / 2.0, 0.0, 255.0));
    };
    // Packs the three steps into one key: L 51 becomes 25, a -3 becomes 62. The pixel index rides
    // along, so sorting groups equal keys.
    keys.emplace_back((q(c.L, 0) << 16) | (q(c.a, -128) << 8) | q(c.b, -128), i);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<Lab> colours;
  std::vector<double> mass;
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t j = i;
    double L = 0, a = 0, b = 0;
    while (j < keys.size() && keys[j].first == keys[i].first) {
      const Lab& c = p.smoothed[keys[j].second];
      L += c.L, a += c.a, b += c.b;
      ++j;
    }
    const double m = static_cast<double>(j - i);
    // A bin is represented by the mean of its real colours, with its pixel count as mass.
    colours.push_back({L / m, a / m, b / m});
    mass.push_back(m);
    i = j;
  }
  p.palette = KMeans(colours, mass);
  // A glyph with no pixel at alpha 0.5 or above yields no colours; a grey entry keeps the palette
  // lookups valid.
  if (p.palette.empty()) p.palette.push_back({50, 0, 0});
  p.options = static_cast<int>(p.palette.size()) + 1;

  std::vector<int> label(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (p.alpha[i] >= 0.5) label[i] = NearestColour(p.palette, p.smoothed[i]);
  }
  Weights(p, label);

  const int k = p.options, sw = p.width * p.sub, sh = p.height * p.sub;
  // Each sample carries its part of a pixel, so costs do not grow with sub: at sub 2, four samples
  // count 0.25 each.
  const double share = 1.0 / (p.sub * p.sub);
  // Running sums along each sample row, with a leading column of zeros: the cost of samples x0 to
  // x1 - 1 for an option is its entry at x1 minus its entry at x0.
  p.prefix.assign(static_cast<std::size_t>(sh) * (sw + 1) * k, 0.0F);
  std::vector<double> row(k);
  auto alphaAt = [&p](int x, int y) {
    x = std::clamp(x, 0, p.width - 1), y = std::clamp(y, 0, p.height - 1);
    return p.alpha[static_cast<std::size_t>(y) * p.width + x];
  };
  for (int y = 0; y < sh; ++y) {
    std::fill(row.begin(), row.end(), 0.0);
    // The sample's centre, on a scale where pixel centres are whole numbers. At sub 2, sample 0
    // lies at -0.25, so y0 is -1 and fy 0.75; alphaAt clamps the index.
    const double v = (y + 0.5) / p.sub - 0.5;
    const int y0 = static_cast<int>(std::floor(v));
    const double fy = v - y0;
    for (int x = 0; x < sw; ++x) {
      const double u = (x + 0.5) / p.sub - 0.5;
      const int x0 = static_cast<int>(std::floor(u));
      const double fx = u - x0;
      const double a = (alphaAt(x0, y0) * (1 - fx) + alphaAt(x0 + 1, y0) * fx) * (1 - fy) +
                       (alphaAt(x0, y0 + 1) * (1 - fx) + alphaAt(x0 + 1, y0 + 1) * fx) * fy;
      // Alpha is interpolated, but colour and weights come from the one pixel the sample lies in.
      const std::size_t i = static_cast<std::size_t>(y / p.sub) * p.width + x / p.sub;
      const double wt = p.weight[i];
      for (int option = 0; option < k; ++option) {
        double cost;
        if (option == p.Empty()) {
          cost = a * kArtworkLeftEmpty * p.outlineWeight[i];
        } else {
          const Lab& c = p.palette[option];
          const Lab& s = p.smoothed[i];
          // The root makes small differences count: a distance of 9 costs 21, 36 costs 42, and
          // from about 73.5 on the cap of 60 holds.
          double art = std::min(60.0, 7.0 * std::sqrt(DeltaE(s, c)));
          // Dark paint on light artwork costs extra, on top of the cap: for artwork of lightness
          // 70, a colour below 48 adds 35.
          if (s.L > 62 && c.L < s.L - 22) art += 35.0;
          cost = a * art * wt + (1.0 - a) * kBackgroundPainted;
        }
        // The sum runs in double and only the stored copy is a float, so rounding does not build
        // up along the row.
        row[option] += cost * share;
        p.prefix[((static_cast<std::size_t>(y) * (sw + 1)) + x + 1) * k + option] = static_cast<float>(row[option]);
      }
    }
  }
  return p;
}

// Gives 0 for a perfect mirror image and 1 when nothing matches. A pair is met from both of its
// sides in both sums, which leaves the ratio as it is.
double Asymmetry(const Picture& p) {
  double differ = 0, total = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const int m = p.width - 1 - x;
      const bool a = p.Opaque(x, y), b = p.Opaque(m, y);
      if (!a && !b) continue;
      total += 1;
      if (a != b) {
        differ += 1;
      } else {
        // Two opaque pixels differ by degrees: a distance of 10 adds 0.4, and 25 or more counts
        // like a missing pixel.
        differ += std::min(1.0, DeltaE(p.smoothed[y * p.width + x], p.smoothed[y * p.width + m]) / 25.0);
      }
    }
  }
  // Without artwork there is nothing to divide by, and the picture counts as fully asymmetric.
  return total == 0 ? 1.0 : differ / total;
}

}  // namespace bake
