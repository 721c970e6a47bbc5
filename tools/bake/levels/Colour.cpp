/*
 * Converts between sRGB and Lab by way of linear light and XYZ, and measures how far apart two Lab
 * colours are. ToLab and ToRgb run the same steps in opposite order, so their matrices, white
 * point and curves must be changed together.
 */
#include "levels/Colour.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double FromLinear(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055; }
// Near black the cube root gives way to a straight line, which keeps the slope finite; FInverse
// switches at the same point.
double F(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }
double FInverse(double t) { return t * t * t > 216.0 / 24389.0 ? t * t * t : (116.0 * t - 16.0) * 27.0 / 24389.0; }

constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

}  // namespace

// White (1, 1, 1) gives XYZ equal to the white point, hence L 100 with a and b at about 0.
Lab ToLab(double r, double g, double b) {
  r = ToLinear(r);
  g = ToLinear(g);
  b = ToLinear(b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / kXn;
  const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / kYn;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / kZn;
  const double fx = F(x), fy = F(y), fz = F(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

std::array<double, 3> ToRgb(const Lab& lab) {
  const double fy = (lab.L + 16.0) / 116.0;
  const double fx = fy + lab.a / 500.0;
  const double fz = fy - lab.b / 200.0;
  const double x = FInverse(fx) * kXn, y = FInverse(fy) * kYn, z = FInverse(fz) * kZn;
  const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
  const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
  const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
  // Lab can hold colours outside sRGB; these are cut per channel, so converting back gives a
  // different Lab value.
  return {std::clamp(FromLinear(std::max(0.0, r)), 0.0, 1.0), std::clamp(FromLinear(std::max(0.0, g)), 0.0, 1.0),
          std::clamp(FromLinear(std::max(0.0, b)), 0.0, 1.0)};
}

double DeltaE(const Lab& x, const Lab& y) {
  const double dl = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace bake
