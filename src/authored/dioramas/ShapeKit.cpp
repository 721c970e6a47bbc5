/*
 * Collects solids as a flat list of triangles and turns that list into a mesh. Each solid works
 * out its corners in local space and hands them to Triangle, directly or through Quad. Triangle
 * places them with the matrix on top of the stack and appends three positions and three colours,
 * so the two vectors stay in step. Push adds a matrix to the stack and the Scope it returns takes
 * it off again. Build reads the positions in threes and derives each face's normal from the corner
 * order, so that order decides which way a face looks.
 */
#include "authored/dioramas/ShapeKit.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace Quarnel::Pellion::Authored::Dioramas {

glm::mat4 Translate(glm::vec3 offset) { return glm::translate(glm::mat4(1), offset); }
glm::mat4 RotateX(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {1, 0, 0}); }
glm::mat4 RotateY(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {0, 1, 0}); }
glm::mat4 RotateZ(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {0, 0, 1}); }
glm::mat4 Scale(glm::vec3 scale) { return glm::scale(glm::mat4(1), scale); }

Shapes::Scope Shapes::Push(const glm::mat4& transform) {
  // The new matrix goes on the right, so a point meets the innermost transform first and the
  // enclosing ones after it. The entry holds the whole product, which is why Triangle needs only
  // the top of the stack.
  stack_.push_back(stack_.back() * transform);
  return Scope(*this);
}

void Shapes::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  const glm::mat4& m = stack_.back();
  // Corners are placed the moment they are added. Popping the transform afterwards does not move
  // them.
  glm::vec3 p[3] = {glm::vec3(m * glm::vec4(a, 1)), glm::vec3(m * glm::vec4(b, 1)), glm::vec3(m * glm::vec4(c, 1))};
  // A mirroring transform turns the winding; keep the front outward.
  if (glm::determinant(glm::mat3(m)) < 0) std::swap(p[1], p[2]);
  for (const auto& corner : p) {
    positions_.push_back(corner);
    colors_.push_back(color);
  }
}

void Shapes::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
  // The corners must run counter-clockwise round the face as seen from its front. The cut goes
  // from a to c, and both halves keep that direction.
  Triangle(a, b, c, color);
  Triangle(a, c, d, color);
}

void Shapes::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
  const glm::vec3 h = size * 0.5F;
  const glm::vec3 lo = center - h;
  const glm::vec3 hi = center + h;
  // Picks a corner by three flags, 0 for the low side and 1 for the high side: at(1, 0, 1) is
  // right, bottom, front.
  const auto at = [&](int x, int y, int z) { return glm::vec3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z); };
  Quad(at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), color);  // +z
  Quad(at(1, 0, 0), at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), color);  // -z
  Quad(at(1, 0, 1), at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), color);  // +x
  Quad(at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), color);  // -x
  Quad(at(0, 1, 1), at(1, 1, 1), at(1, 1, 0), at(0, 1, 0), color);  // +y
  Quad(at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), color);  // -y
}

void Shapes::Cylinder(glm::vec3 base, float radius, float height, int sides, glm::vec4 color, float topRadius) {
  // A negative top radius, the default, means a straight prism. Zero is kept apart because it
  // makes a cone.
  if (topRadius < 0) topRadius = radius;
  sides = std::max(sides, 3);
  const glm::vec3 top = base + glm::vec3(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
    // The minus on the sine makes growing angles run from +x towards -z, which is
    // counter-clockwise seen from above. The side and cap windings below rely on it.
    const glm::vec3 d0(std::cos(a0), 0, -std::sin(a0));
    const glm::vec3 d1(std::cos(a1), 0, -std::sin(a1));
    const glm::vec3 b0 = base + d0 * radius;
    const glm::vec3 b1 = base + d1 * radius;
    if (topRadius > 0) {
      const glm::vec3 t0 = top + d0 * topRadius;
      const glm::vec3 t1 = top + d1 * topRadius;
      Quad(b0, b1, t1, t0, color);
      Triangle(top, t0, t1, color);
    } else {
      // With no top radius, a quad would have two corners in one point and half of it would have
      // no area, so a single triangle closes the side.
      Triangle(b0, b1, top, color);
    }
    // The bottom cap takes the two rim points in reverse order so that it faces down.
    Triangle(base, b1, b0, color);
  }
}

void Shapes::Ball(glm::vec3 center, glm::vec3 radii, glm::vec4 color, int detail) {
  // The golden ratio, about 1.618, places the twelve corners of a regular icosahedron. Normalising
  // them puts each at distance 1, so `radii` later gives the real half-sizes.
  const float t = (1.0F + std::sqrt(5.0F)) / 2.0F;
  std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (auto& p : v) p = glm::normalize(p);
  std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                           {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                           {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                           {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int level = 0; level < detail; ++level) {
    // Neighbouring faces share an edge, so the map hands out one middle point per edge. Smaller
    // index first makes the key the same from both sides. One level turns 20 faces into 80 and 12
    // points into 42 (30 edges, 30 new points).
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
      const std::pair<int, int> key(std::min(a, b), std::max(a, b));
      if (const auto found = middles.find(key); found != middles.end()) return found->second;
      // The middle of an edge lies inside the sphere; normalising pushes it out to the surface,
      // which is what makes the ball rounder.
      v.push_back(glm::normalize(v[static_cast<std::size_t>(a)] + v[static_cast<std::size_t>(b)]));
      const int index = static_cast<int>(v.size()) - 1;
      middles.emplace(key, index);
      return index;
    };
    std::vector<std::array<int, 3>> finer;
    for (const auto& f : faces) {
      const int ab = middle(f[0], f[1]);
      const int bc = middle(f[1], f[2]);
      const int ca = middle(f[2], f[0]);
      // Three corner triangles and the middle one replace the face, all in the parent's winding.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  for (const auto& f : faces) {
    // The stretch comes last, because the subdivision above needs points on a unit sphere.
    const auto at = [&](int i) { return center + v[static_cast<std::size_t>(i)] * radii; };
    Triangle(at(f[0]), at(f[1]), at(f[2]), color);
  }
}

void Shapes::Roof(glm::vec3 base, glm::vec3 size, glm::vec4 color) {
  // Width and depth are halved around the base's centre, but the height is not: the ridge stands a
  // full size.y above the base.
  const glm::vec3 h(size.x * 0.5F, size.y, size.z * 0.5F);
  const glm::vec3 l0 = base + glm::vec3(-h.x, 0, h.z);
  const glm::vec3 l1 = base + glm::vec3(-h.x, 0, -h.z);
  const glm::vec3 lt = base + glm::vec3(-h.x, h.y, 0);
  const glm::vec3 r0 = base + glm::vec3(h.x, 0, h.z);
  const glm::vec3 r1 = base + glm::vec3(h.x, 0, -h.z);
  const glm::vec3 rt = base + glm::vec3(h.x, h.y, 0);
  Quad(l0, r0, rt, lt, color);  // front slope
  Quad(r1, l1, lt, rt, color);  // back slope
  Triangle(l1, l0, lt, color);
  Triangle(r0, r1, rt, color);
  Quad(l1, r1, r0, l0, color);  // underside
}

void Shapes::Star(glm::vec3 center, float outer, float inner, int points, float depth, glm::vec4 color) {
  // Corners alternate between the outer and inner radius, starting straight up with an outer one.
  // Five points give ten corners, 36 degrees apart. The count is even, so rim(corners) is an outer
  // corner again and closes the outline.
  const int corners = points * 2;
  const glm::vec3 front = center + glm::vec3(0, 0, depth * 0.5F);
  const glm::vec3 back = center - glm::vec3(0, 0, depth * 0.5F);
  const auto rim = [&](int i, glm::vec3 at) {
    const float angle =
        glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
    const float r = i % 2 == 0 ? outer : inner;
    return at + glm::vec3(std::cos(angle) * r, std::sin(angle) * r, 0);
  };
  // The middle bulges a little so that the faces catch the light differently.
  const glm::vec3 frontTip = front + glm::vec3(0, 0, depth * 0.6F);
  // Each tip stands 1.1 times the depth from the centre. A depth of 0.06 puts the tips at 0.066 in
  // front and behind, while the rim lies at 0.03.
  const glm::vec3 backTip = back - glm::vec3(0, 0, depth * 0.6F);
  for (int i = 0; i < corners; ++i) {
    const glm::vec3 f0 = rim(i, front);
    const glm::vec3 f1 = rim(i + 1, front);
    const glm::vec3 b0 = rim(i, back);
    const glm::vec3 b1 = rim(i + 1, back);
    Triangle(frontTip, f0, f1, color);
    Triangle(backTip, b1, b0, color);
    Quad(f1, f0, b0, b1, color);
  }
}

std::shared_ptr<engine::Mesh> Shapes::Build() const {
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<glm::vec3> normals;
  normals.reserve(positions_.size());
  for (std::size_t i = 0; i + 2 < positions_.size(); i += 3) {
    const glm::vec3 n = glm::cross(positions_[i + 1] - positions_[i], positions_[i + 2] - positions_[i]);
    const float length = glm::length(n);
    // A triangle without area has a zero cross product. It gets an upward normal, since dividing
    // by its length would put NaN into the mesh.
    const glm::vec3 unit = length > 0 ? n / length : glm::vec3(0, 1, 0);
    normals.insert(normals.end(), {unit, unit, unit});
  }
  std::vector<std::uint16_t> indices(positions_.size());
  // Corners are not shared between triangles, so that each face can have its own normal; the
  // indices simply count up.
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint16_t>(i);
  mesh->SetPositions(positions_);
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(colors_);
  mesh->SetIndices(std::move(indices));
  return mesh;
}

std::shared_ptr<engine::Mesh> Shapes::BuildWhite() const {
  // Works on a copy, so the colours of these shapes survive. Alpha becomes 1 as well, so
  // translucent parts come out opaque.
  Shapes white = *this;
  for (auto& color : white.colors_) color = glm::vec4(1);
  return white.Build();
}

void Shapes::Append(const Shapes& other) {
  // The other shapes' corners are already placed, so they are copied as they are and the current
  // transform is not applied to them.
  positions_.insert(positions_.end(), other.positions_.begin(), other.positions_.end());
  colors_.insert(colors_.end(), other.colors_.begin(), other.colors_.end());
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
