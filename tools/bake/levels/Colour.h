#pragma once
// sRGB and CIE Lab (D65), the space in which the baker compares colours.
#include <array>

namespace bake {

struct Lab {
  double L = 0, a = 0, b = 0;
};

Lab ToLab(double r, double g, double b);      // sRGB components in [0, 1]
std::array<double, 3> ToRgb(const Lab& lab);  // clamped to [0, 1]
double DeltaE(const Lab& x, const Lab& y);    // CIE76

}  // namespace bake
