#pragma once
// Fits a triangle mesh over a rectangle of the picture by annealing: vertices move, edges flip,
// vertices come and go, and a price per vertex adapts until the painted triangles meet the target.
#include "levels/Picture.h"
#include "levels/Raster.h"

#include <cstdint>
#include <vector>

namespace bake {

struct MeshTriangle {
  int a = 0, b = 0, c = 0;
  int option = 0;  // palette colour, or the picture's Empty()
};

struct Mesh {
  std::vector<Point> points;  // pixel units, y down
  std::vector<MeshTriangle> triangles;
};

struct FitSettings {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rectangle, in pixels
  int target = 80;                        // painted triangles wanted within the rectangle
  int sweeps = 500;
  double minDistance = 5.7;  // between vertices, in pixels
  // When the right side is a mirror axis: how far other vertices keep from it, so that they stay apart
  // from their own mirror images.
  double axisGap = 0;
  double levelUnit = 0.775 / 68;  // level units per pixel
  std::uint64_t seed = 1;
};

Mesh Fit(const Picture& picture, const FitSettings& settings);

// The cheapest option for a triangle and its data cost (no shape terms).
int BestOption(const Picture& picture, Point a, Point b, Point c, double* cost = nullptr);

}  // namespace bake
