#pragma once
// A glyph made ready for fitting: its palette, per-pixel weights and the row prefix sums that price a
// triangle for every palette colour, and for "empty", in time proportional to its height.
#include "levels/Colour.h"
#include "levels/Glyph.h"

#include <cstdint>
#include <vector>

namespace bake {

// How dear it is to leave artwork unpainted. kEven prices a missed pixel of artwork like a painted
// pixel of background, so that outlines settle where the silhouette is; kContrast makes artwork at
// strong edges up to three times dearer, which keeps thin and detailed parts painted at some cost
// to the outline.
enum class OutlineCost : std::uint8_t { kEven, kContrast };

struct Picture {
  OutlineCost outline = OutlineCost::kEven;
  int width = 0, height = 0;
  std::vector<double> alpha;          // coverage of each pixel, 0 to 1
  std::vector<Lab> original;          // each pixel's colour with the glints filled
  std::vector<Lab> smoothed;          // after the median
  std::vector<Lab> palette;           // at most 16 colours
  std::vector<double> weight;         // importance of each pixel
  std::vector<double> outlineWeight;  // importance of each artwork pixel's being painted at all
  int options = 0;                    // palette size + 1; option `palette.size()` is "empty"
  // Costs are kept per sub-pixel, sub x sub to a pixel, with the coverage interpolated between pixels,
  // so that the fit can place an outline between pixel centres.
  int sub = 3;
  // prefix[((y * (width * sub + 1)) + x) * options + k]: weighted cost of painting sub-pixels 0 to x - 1
  // of sub-pixel row y with option k.
  std::vector<float> prefix;

  int Empty() const { return options - 1; }
  bool Opaque(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x] >= 0.5; }
};

Picture Prepare(const Glyph& glyph, OutlineCost outline = OutlineCost::kEven);

// How far the glyph is from its own mirror image (share of the artwork that differs); under about 0.1
// the glyph is fitted by halves.
double Asymmetry(const Picture& picture);

}  // namespace bake
