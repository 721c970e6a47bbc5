#pragma once
// A level as the game reads it: the puzzle (vertices with their lines per segment, coloured
// triangles, bounds) and, beside it, the facts the baker reports.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace bake {

struct LevelVertex {
  double x = 0, y = 0;                     // level units, y up
  std::vector<std::vector<int>> required;  // entry s: partners joined in segment s
};

struct LevelTriangle {
  int a = 0, b = 0, c = 0;
  std::array<double, 4> color{1, 1, 1, 1};
  int segment = 0;
  bool opensOnStart = false;
  bool opensAfterNeighbour = false;
  std::array<std::array<double, 2>, 3> uv{};  // only for realistic levels
};

struct Level {
  std::vector<LevelVertex> vertices;
  std::vector<LevelTriangle> triangles;
  std::vector<std::pair<int, int>> autoLines;         // connectionsOnAvailable
  std::vector<std::array<double, 4>> segmentsBounds;  // centre x, centre y, width, height
  std::array<double, 4> totalBounds{};
  double maxZoom = 4;
  bool realistic = false;
  std::string texture;  // relative to the share folder
};

// The zoom at which a segment whose triangles span `side` on their longer side is shown, once its
// bounds are padded by 0.14 / zoom on every side.
double SegmentZoom(double side, double maxZoom);

// Fills segmentsBounds and totalBounds from the triangles.
void ComputeBounds(Level& level);

// Rebuilds every vertex's required lines from the triangles' segments: a line goes to the earliest
// segment that has a triangle with it.
void ComputeRequiredLines(Level& level);

}  // namespace bake
