/*
 * Builds a closed-looking solid from a flat level by lifting its vertices to a height taken from
 * the HeightField and mirroring them below. BuildModel first emits a front and a back face per
 * triangle while counting how often each edge is used, then walks the triangles again to put walls
 * on the edges used once. Face appends the corners and Normal gives both the shading and the
 * winding test.
 */
#include "levels/Model.h"

#include "levels/Bake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace bake {
namespace {

constexpr double kRelief = 0.32;     // the tallest point's height
constexpr double kThickness = 0.04;  // the least half thickness, so that limbs stay seen side-on

using Vec3 = std::array<double, 3>;

Vec3 Normal(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  Vec3 n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A triangle without area has no direction; it keeps a zero normal instead of dividing by zero.
  if (len > 0) n = {n[0] / len, n[1] / len, n[2] / len};
  return n;
}

void Face(Model& m, const Vec3& a, const Vec3& b, const Vec3& c, const std::array<std::uint8_t, 3>& rgb) {
  const Vec3 n = Normal(a, b, c);
  for (const Vec3* p : {&a, &b, &c}) {
    // Taken before the corner is pushed, so it is the index this corner is about to get. Corners
    // are not shared, since each face needs its own normal and colour.
    m.indices.push_back(static_cast<std::uint32_t>(m.positions.size() / 3));
    for (int i = 0; i < 3; ++i) {
      m.positions.push_back(std::round((*p)[i] * 1e4) / 1e4);
      m.normals.push_back(std::round(n[i] * 1e3) / 1e3);
      m.colors.push_back(rgb[i]);
    }
  }
}

}  // namespace

Model BuildModel(const Level& level, const HeightField& field) {
  Model m;
  std::vector<double> height(level.vertices.size());
  for (std::size_t v = 0; v < level.vertices.size(); ++v) {
    // A field value of 0.5 gives 0.16; 0.1 would give 0.032 and is raised to 0.04.
    height[v] = std::max(kThickness, kRelief * field.At(level.vertices[v].x, level.vertices[v].y));
  }
  auto front = [&](int v) { return Vec3{level.vertices[v].x, level.vertices[v].y, height[v]}; };
  auto back = [&](int v) { return Vec3{level.vertices[v].x, level.vertices[v].y, -height[v]}; };
  std::map<std::pair<int, int>, int> edgeUse;
  for (const auto& t : level.triangles) {
    const std::array<std::uint8_t, 3> rgb{static_cast<std::uint8_t>(std::lround(t.color[0] * 255)),
                                          static_cast<std::uint8_t>(std::lround(t.color[1] * 255)),
                                          static_cast<std::uint8_t>(std::lround(t.color[2] * 255))};
    // Front faces towards +z.
    const Vec3 n = Normal(front(t.a), front(t.b), front(t.c));
    // The sign of z tells the winding in the picture plane. Swapping b and c makes the front
    // counterclockwise, and the back reverses that order to face -z.
    const bool ccw = n[2] >= 0;
    const int a = t.a, b = ccw ? t.b : t.c, c = ccw ? t.c : t.b;
    Face(m, front(a), front(b), front(c), rgb);
    Face(m, back(a), back(c), back(b), rgb);
    // minmax drops the direction, so two triangles that share an edge by vertex index count
    // towards one entry.
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) edgeUse[std::minmax(p, q)] += 1;
  }
  // Walls along the outline: edges that only one triangle has.
  for (const auto& t : level.triangles) {
    // Scaled by 200 instead of 255, which makes the walls darker than the faces: a full channel
    // becomes 200.
    const std::array<std::uint8_t, 3> rgb{static_cast<std::uint8_t>(std::lround(t.color[0] * 200)),
                                          static_cast<std::uint8_t>(std::lround(t.color[1] * 200)),
                                          static_cast<std::uint8_t>(std::lround(t.color[2] * 200))};
    const Vec3 n = Normal(front(t.a), front(t.b), front(t.c));
    const bool ccw = n[2] >= 0;
    const int a = t.a, b = ccw ? t.b : t.c, c = ccw ? t.c : t.b;
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      if (edgeUse[std::minmax(p, q)] != 1) continue;
      // With the triangle counterclockwise, its inside lies left of p to q; this corner order
      // turns the wall's normal to the other side, outwards.
      Face(m, front(q), front(p), back(p), rgb);
      Face(m, front(q), back(p), back(q), rgb);
    }
  }
  return m;
}

}  // namespace bake
