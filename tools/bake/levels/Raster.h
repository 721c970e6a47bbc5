#pragma once
// Points and the one scan-line rule that every part of the baker uses to tell which pixels a triangle
// covers: a pixel is inside when its centre is. The fit prices triangles, the overlap is measured, the
// colours are averaged and the height field is filled by this same rule, so they always agree.
#include <algorithm>
#include <cmath>

namespace bake {

struct Point {
  double x = 0, y = 0;
};

// Twice the signed area; positive for p, q, r clockwise on screen (y down).
inline double Area2(Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

// Calls f(y, left, right) for every row y in [firstRow, lastRow] whose centre line y + 0.5 meets the
// triangle, with the part of that line inside it.
template <class F>
void ForEachRow(Point p0, Point p1, Point p2, int firstRow, int lastRow, F&& f) {
  const double ymin = std::min({p0.y, p1.y, p2.y}), ymax = std::max({p0.y, p1.y, p2.y});
  const int row0 = std::max(firstRow, static_cast<int>(std::ceil(ymin - 0.5)));
  const int row1 = std::min(lastRow, static_cast<int>(std::floor(ymax - 0.5)));
  const Point edges[3][2] = {{p0, p1}, {p1, p2}, {p2, p0}};
  for (int y = row0; y <= row1; ++y) {
    const double yc = y + 0.5;
    double left = 1e18, right = -1e18;
    for (const auto& e : edges) {
      const double ya = e[0].y, yb = e[1].y;
      if ((yc < ya && yc < yb) || (yc > ya && yc > yb) || ya == yb) continue;
      const double x = e[0].x + (yc - ya) * (e[1].x - e[0].x) / (yb - ya);
      left = std::min(left, x), right = std::max(right, x);
    }
    if (left <= right) f(y, left, right);
  }
}

// Calls f(y, x0, x1) for every row of a width x height grid with pixels x0 to x1 (inclusive, never
// empty) whose centres lie in the triangle.
template <class F>
void ForEachSpan(int width, int height, Point p0, Point p1, Point p2, F&& f) {
  ForEachRow(p0, p1, p2, 0, height - 1, [&](int y, double left, double right) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(right - 0.5)));
    if (x0 <= x1) f(y, x0, x1);
  });
}

// Calls f(x, y) for every pixel whose centre lies in the triangle.
template <class F>
void ForEachPixel(int width, int height, Point p0, Point p1, Point p2, F&& f) {
  ForEachSpan(width, height, p0, p1, p2, [&](int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) f(x, y);
  });
}

}  // namespace bake
