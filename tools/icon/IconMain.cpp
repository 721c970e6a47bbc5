// The game's icon, drawn from one description into a PNG of any size or into an SVG:
//   glintora-icon --png 256 out.png | --svg out.svg
// Four stars joined by pale lines into a low-poly triangle that glows warm on a deep indigo tile.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Renders one fixed picture in two ways from shared constants given as fractions of the tile's
// side. For a PNG, Shade finds the colour of a single point from distances and triangle tests,
// layering with Over, and WritePng averages a grid of such points for each pixel. For an SVG,
// WriteSvg scales the same positions by 512 and leaves gradients and blurs to the viewer. Glow
// falloffs and paint order are written separately in the two paths, so a change to either has to
// be made in both. The main function picks the path and turns its result into an exit code.
struct Vec {
  double x = 0;
  double y = 0;
};
// Channels run from 0 to 1 and are not multiplied by alpha; Over and WritePng do that weighting
// themselves.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec a, Vec b) { return (a.x * b.x) + (a.y * b.y); }
// The sign tells on which side of a the vector b lies, which InTriangle relies on.
double Cross(Vec a, Vec b) { return (a.x * b.y) - (a.y * b.x); }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }

// Takes 0xRRGGBB: 0xFF7526 becomes 1.0, 0.459, 0.149.
Colour Hex(std::uint32_t rgb, double alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// The picture, in units of the tile's side with y pointing down.
constexpr double kTileInset = 0.04;
constexpr double kTileRadius = 0.19;
const Colour kTileCentre = Hex(0x2E2A78);
const Colour kTileEdge = Hex(0x100D33);
// Order matters: the first three are the outer corners that TriangleDistance and the SVG halo use,
// and the fourth lies inside them. Facets and lines refer to stars by index.
const std::array kStars{Vec{0.50, 0.19}, Vec{0.19, 0.76}, Vec{0.83, 0.71}, Vec{0.53, 0.55}};
struct Facet {
  int a, b, c;
  Colour colour;
};
// The three facets share star 3 and together fill the outer triangle without a gap.
const std::array kFacets{Facet{0, 1, 3, Hex(0xFF7526)}, Facet{1, 2, 3, Hex(0xE8466A)}, Facet{2, 0, 3, Hex(0xFFB24A)}};
const std::array<std::array<int, 2>, 6> kLines{{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}}};
// Full width; Shade compares distances with half of it.
constexpr double kLineWidth = 0.014;
const Colour kLine = Hex(0xF1EEFF, 0.85);
constexpr double kStarRadius = 0.036;
// Measured outwards from the star's rim, not from its centre.
constexpr double kStarGlow = 0.07;
const Colour kStar = Hex(0xFFFDF6);
constexpr double kTriangleGlow = 0.06;
const Colour kGlow = Hex(0xFF7526, 0.55);
struct Mote {
  Vec at;
  double radius;
};
const std::array kMotes{Mote{{0.20, 0.24}, 0.009}, Mote{{0.79, 0.22}, 0.011}, Mote{{0.90, 0.47}, 0.006},
                        Mote{{0.74, 0.89}, 0.008}, Mote{{0.33, 0.90}, 0.006}, Mote{{0.11, 0.52}, 0.007}};

// Signed distance to the rounded tile: negative inside.
double TileDistance(Vec p) {
  // The tile spans 0.04 to 0.96, so half is 0.46. At the top edge's middle (0.5, 0.04), q is
  // (-0.27, 0.19) and the result is 0.19 + 0 - 0.19 = 0; at the centre it is -0.46.
  const double half = 0.5 - kTileInset;
  const Vec q{std::abs(p.x - 0.5) - half + kTileRadius, std::abs(p.y - 0.5) - half + kTileRadius};
  const Vec outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0) - kTileRadius;
}

// Works for either winding, since only mixed signs mean outside. A point on an edge gives a zero
// and counts as inside.
bool InTriangle(Vec p, Vec a, Vec b, Vec c) {
  const double d1 = Cross(b - a, p - a);
  const double d2 = Cross(c - b, p - b);
  const double d3 = Cross(a - c, p - c);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

double SegmentDistance(Vec p, Vec a, Vec b) {
  const Vec ab = b - a;
  // Clamping holds the nearest point between the ends, so distances past an end are to that end.
  // The ends must differ, or this divides zero by zero.
  const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
  return Length(p - (a + (ab * t)));
}

// Distance from the outline of the whole triangle (zero inside).
double TriangleDistance(Vec p) {
  if (InTriangle(p, kStars[0], kStars[1], kStars[2])) return 0;
  return std::min({SegmentDistance(p, kStars[0], kStars[1]), SegmentDistance(p, kStars[1], kStars[2]),
                   SegmentDistance(p, kStars[2], kStars[0])});
}

Colour Over(Colour below, Colour above) {
  const double a = above.a + (below.a * (1 - above.a));
  if (a <= 0) return {};
  const auto mix = [&](double top, double bottom) {
    // Weights each colour by its share of the coverage, then divides by the total to return to
    // unmultiplied channels.
    return ((top * above.a) + (bottom * below.a * (1 - above.a))) / a;
  };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), a};
}

Colour WithAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The colour at one sample point, painted from the back: the tile, the facets, the triangle's warm
// halo, the lines, the motes, the stars' glow and the stars.
Colour Shade(Vec p) {
  // Beyond the tile the point is fully transparent; inside, the base is opaque and stays so
  // through each Over.
  if (TileDistance(p) > 0) return {0, 0, 0, 0};
  const double fromCentre = std::min(Length(p - Vec{0.5, 0.42}) / 0.62, 1.0);
  Colour c{kTileCentre.r + ((kTileEdge.r - kTileCentre.r) * fromCentre),
           kTileCentre.g + ((kTileEdge.g - kTileCentre.g) * fromCentre),
           kTileCentre.b + ((kTileEdge.b - kTileCentre.b) * fromCentre), 1};
  for (const auto& facet : kFacets) {
    if (InTriangle(p, kStars[facet.a], kStars[facet.b], kStars[facet.c])) c = Over(c, facet.colour);
  }
  // Skipped inside the triangle so the facets keep their colours. The halo's alpha is near 0.55 at
  // the outline and about 0.06 at a distance of 0.06.
  if (const double d = TriangleDistance(p); d > 0) c = Over(c, WithAlpha(kGlow, std::exp(-d / kTriangleGlow * 2.2)));
  for (const auto& [a, b] : kLines) {
    if (SegmentDistance(p, kStars[a], kStars[b]) <= kLineWidth / 2) c = Over(c, kLine);
  }
  for (const auto& mote : kMotes) {
    if (Length(p - mote.at) <= mote.radius) c = Over(c, Hex(0xDCD8FF, 0.8));
  }
  // Glows get a pass of their own before the discs, so one star's glow never tints another's disc.
  // Strength falls from 0.6 at the rim to about 0.03 one kStarGlow further out.
  for (const auto& star : kStars) {
    const double r = Length(p - star);
    if (r > kStarRadius) {
      c = Over(c, WithAlpha(kStar, 0.6 * std::exp(-std::pow((r - kStarRadius) / kStarGlow, 2) * 3)));
    }
  }
  for (const auto& star : kStars) {
    if (Length(p - star) <= kStarRadius) c = Over(c, kStar);
  }
  return c;
}

bool WritePng(int size, const std::string& file) {
  constexpr int kSamples = 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Average premultiplied samples so that edges against the transparent corners stay clean.
      double r = 0;
      double g = 0;
      double b = 0;
      double a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid, at 0.125, 0.375, 0.625 and 0.875 of the
          // pixel, then are scaled to tile units.
          const Vec p{(x + ((sx + 0.5) / kSamples)) / size, (y + ((sy + 0.5) / kSamples)) / size};
          const Colour c = Shade(p);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      constexpr double kCount = kSamples * kSamples;
      auto* out = &pixels[((static_cast<std::size_t>(y) * size) + x) * 4];
      const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      // Both sums cover the same samples, so dividing by a undoes the weighting without kCount.
      // With 8 of 16 samples opaque, the colour stays full and alpha is 0.5, stored as 128. The
      // test avoids dividing by zero in empty pixels.
      out[0] = byte(a > 0 ? r / a : 0);
      out[1] = byte(a > 0 ? g / a : 0);
      out[2] = byte(a > 0 ? b / a : 0);
      out[3] = byte(a / kCount);
    }
  }
  return stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

std::string Css(Colour c) {
  // Exactly room for the hash, six digits and the terminator, so channels must stay within 0 to 1.
  // Alpha is dropped; callers write opacity as a separate attribute.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

std::string Point(Vec p) {
  char text[32];
  // The first star, (0.50, 0.19), becomes "256.0,97.3".
  std::snprintf(text, sizeof text, "%.1f,%.1f", p.x * 512, p.y * 512);
  return text;
}

bool WriteSvg(const std::string& file) {
  std::ofstream svg(file);
  const double inset = kTileInset * 512;
  // The filter regions are enlarged because a blur spreads past its shape and would otherwise be
  // cut off at the region's edge.
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
      << "  <defs>\n"
      << "    <radialGradient id=\"sky\" cx=\"0.5\" cy=\"0.42\" r=\"0.7\">\n"
      << "      <stop offset=\"0\" stop-color=\"" << Css(kTileCentre) << "\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"" << Css(kTileEdge) << "\"/>\n"
      << "    </radialGradient>\n"
      << "    <filter id=\"halo\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
         "<feGaussianBlur stdDeviation=\"18\"/></filter>\n"
      << "    <filter id=\"glow\" x=\"-100%\" y=\"-100%\" width=\"300%\" height=\"300%\">"
         "<feGaussianBlur stdDeviation=\"12\"/></filter>\n"
      << "  </defs>\n"
      << "  <rect x=\"" << inset << "\" y=\"" << inset << "\" width=\"" << (512 - (2 * inset)) << "\" height=\""
      << (512 - (2 * inset)) << "\" rx=\"" << kTileRadius * 512 << "\" fill=\"url(#sky)\"/>\n";
  for (const auto& mote : kMotes) {
    svg << "  <circle cx=\"" << mote.at.x * 512 << "\" cy=\"" << mote.at.y * 512 << "\" r=\"" << mote.radius * 512
        << "\" fill=\"#DCD8FF\" fill-opacity=\"0.8\"/>\n";
  }
  // Drawn before the facets, which cover its middle and leave only the blurred rim showing.
  svg << "  <polygon points=\"" << Point(kStars[0]) << ' ' << Point(kStars[1]) << ' ' << Point(kStars[2])
      << "\" fill=\"" << Css(kGlow) << "\" opacity=\"0.7\" filter=\"url(#halo)\"/>\n";
  for (const auto& facet : kFacets) {
    svg << "  <polygon points=\"" << Point(kStars[facet.a]) << ' ' << Point(kStars[facet.b]) << ' '
        << Point(kStars[facet.c]) << "\" fill=\"" << Css(facet.colour) << "\"/>\n";
  }
  for (const auto& [a, b] : kLines) {
    svg << "  <line x1=\"" << kStars[a].x * 512 << "\" y1=\"" << kStars[a].y * 512 << "\" x2=\"" << kStars[b].x * 512
        << "\" y2=\"" << kStars[b].y * 512 << "\" stroke=\"" << Css(kLine) << "\" stroke-opacity=\"" << kLine.a
        << "\" stroke-width=\"" << kLineWidth * 512 << "\" stroke-linecap=\"round\"/>\n";
  }
  for (const auto& star : kStars) {
    svg << "  <circle cx=\"" << star.x * 512 << "\" cy=\"" << star.y * 512 << "\" r=\"" << (kStarRadius + 0.02) * 512
        << "\" fill=\"" << Css(kStar) << "\" opacity=\"0.6\" filter=\"url(#glow)\"/>\n"
        << "  <circle cx=\"" << star.x * 512 << "\" cy=\"" << star.y * 512 << "\" r=\"" << kStarRadius * 512
        << "\" fill=\"" << Css(kStar) << "\"/>\n";
  }
  svg << "</svg>\n";
  // A failed open leaves the stream in a failed state and the writes do nothing, so this one test
  // reports it too.
  return static_cast<bool>(svg);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--png") {
    // Text that does not start with a number gives 0, which the range check then rejects.
    const int size = std::atoi(args[1].c_str());
    if (size < 16 || size > 4096) {
      std::fprintf(stderr, "glintora-icon: --png takes a size from 16 to 4096, not %s\n", args[1].c_str());
      return 2;
    }
    if (WritePng(size, args[2])) return 0;
    std::fprintf(stderr, "glintora-icon: cannot write %s\n", args[2].c_str());
    return 1;
  }
  if (args.size() == 2 && args[0] == "--svg") {
    if (WriteSvg(args[1])) return 0;
    std::fprintf(stderr, "glintora-icon: cannot write %s\n", args[1].c_str());
    return 1;
  }
  // Wrong usage exits with 2, as a bad size does; a failed write exits with 1.
  std::fprintf(stderr, "usage: glintora-icon --png SIZE FILE | --svg FILE\n");
  return 2;
}
