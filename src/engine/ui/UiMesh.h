#pragma once
// The corners and triangles that one graphic gives, in its rectangle's local space.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine::ui {

struct UiVertex {
  glm::vec2 position{0};
  glm::vec4 color{1};
  glm::vec2 uv{0};
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint16_t> indices;  // three to a triangle, into `vertices`

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint16_t Add(const UiVertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint16_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Corners bottom left, top left, top right, bottom right.
  void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
    auto a = Add({lo, color, uvLo});
    auto b = Add({{lo.x, hi.y}, color, {uvLo.x, uvHi.y}});
    auto c = Add({hi, color, uvHi});
    auto d = Add({{hi.x, lo.y}, color, {uvHi.x, uvLo.y}});
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
  }
};

}  // namespace engine::ui
