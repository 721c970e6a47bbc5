#pragma once
// The small kit of solids that the dioramas are modelled from. A Shapes collects flat-shaded, coloured
// triangles (each with its own three corners and its face's normal) under a stack of transforms, so a
// model reads as a list of parts:
//
//   Shapes s;
//   s.Box({0, 0.5F, 0}, {1, 1, 1}, Hex(0xB23A2E));
//   { auto at = s.Push(Translate({0, 1, 0}) * RotateY(45)); s.Cone({0, 0, 0}, 0.5F, 0.8F, 6, Hex(0x6B4F3A)); }
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Quarnel::Pellion::Authored::Dioramas {

constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
          static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

glm::mat4 Translate(glm::vec3 offset);
glm::mat4 RotateX(float degrees);
glm::mat4 RotateY(float degrees);
glm::mat4 RotateZ(float degrees);
glm::mat4 Scale(glm::vec3 scale);

class Shapes {
 public:
  // Restores the transform it replaced when it goes.
  class Scope {
   public:
    explicit Scope(Shapes& shapes) : shapes_(shapes) {}
    ~Scope() { shapes_.stack_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Shapes& shapes_;
  };
  // Parts added while the scope lives are placed by `transform` (after the enclosing ones).
  [[nodiscard]] Scope Push(const glm::mat4& transform);

  // An axis-aligned box by its centre and size.
  void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color);
  // An upright prism of `sides` faces around the y axis, from `base` up by `height`; a top radius of 0
  // makes a cone, a different one a frustum.
  void Cylinder(glm::vec3 base, float radius, float height, int sides, glm::vec4 color, float topRadius = -1);
  void Cone(glm::vec3 base, float radius, float height, int sides, glm::vec4 color) {
    Cylinder(base, radius, height, sides, color, 0);
  }
  // A low-poly ball: an icosahedron, subdivided `detail` times (0 or 1), stretched by `radii`.
  void Ball(glm::vec3 center, glm::vec3 radii, glm::vec4 color, int detail = 1);
  void Ball(glm::vec3 center, float radius, glm::vec4 color, int detail = 1) {
    Ball(center, glm::vec3(radius), color, detail);
  }
  // A roof: a triangular prism along x, `size` wide (x), deep (z) and high (y), its base centred at `base`.
  void Roof(glm::vec3 base, glm::vec3 size, glm::vec4 color);
  // A flat star of `points` points lying in the xy plane, extruded by `depth` along z.
  void Star(glm::vec3 center, float outer, float inner, int points, float depth, glm::vec4 color);
  // One triangle, counter-clockwise seen from its front.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);

  bool Empty() const { return positions_.empty(); }
  std::size_t TriangleCount() const { return positions_.size() / 3; }
  // The mesh of everything added so far.
  std::shared_ptr<engine::Mesh> Build() const;
  // The same solids in white, for tinted looks (ghosts, glows).
  std::shared_ptr<engine::Mesh> BuildWhite() const;
  // Everything added, for merging into other shapes.
  void Append(const Shapes& other);

 private:
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);

  std::vector<glm::mat4> stack_{glm::mat4(1)};
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec4> colors_;
};

}  // namespace Quarnel::Pellion::Authored::Dioramas
