/*
 * Builds the whole sky as one mesh: a quad whose corner colours make the gradient, then small
 * diamonds for the stars on top. SetColors only stores the colours and marks the vertices dirty;
 * PopulateMesh reads them when the mesh is built again.
 */
#include "ui/menu/MenuBackdrop.h"

#include "engine/ui/UiMesh.h"

#include <array>
#include <cstdint>

namespace Quarnel::Pellion::UI {

void MenuBackdrop::SetColors(glm::vec4 top, glm::vec4 bottom, glm::vec4 star) {
  top_ = top;
  bottom_ = bottom;
  star_ = star;
  SetVerticesDirty();
}

void MenuBackdrop::PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) {
  mesh.Clear();
  const glm::vec2 lo = rect.min;
  const glm::vec2 hi = rect.min + rect.size;
  const auto a = mesh.Add({lo, bottom_, {0, 0}});
  const auto b = mesh.Add({{lo.x, hi.y}, top_, {0, 1}});
  const auto c = mesh.Add({hi, top_, {1, 1}});
  const auto d = mesh.Add({{hi.x, lo.y}, bottom_, {1, 0}});
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(c, d, a);
  // The same sky every time: a fixed sequence, spread over the rectangle in canvas units.
  std::uint32_t seed = 0x9E3779B9U;
  // The multiplication wraps modulo 2^32, and the upper 24 bits fit a float exactly, so the result
  // is at least 0 and below 1.
  const auto next = [&seed] {
    seed = seed * 1664525U + 1013904223U;
    return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24);
  };
  // One star for 60000 square units: 1080 by 1920 gives 34.56, cut to 34.
  const int count = static_cast<int>(rect.size.x * rect.size.y / 60000.0F);
  // A star adds five vertices, so the bound keeps its last index within 16 bits.
  for (int i = 0; i < count && mesh.vertices.size() + 4 < 65535; ++i) {
    const glm::vec2 at = lo + glm::vec2(next(), next()) * rect.size;
    // The product of two draws favours small stars: 0.5 and 0.5 give a radius of 3, within a range
    // of 2 to 6.
    const float radius = 2.0F + 4.0F * next() * next();
    glm::vec4 color = star_;
    color.a *= 0.35F + 0.65F * next();
    // A small diamond: four triangles around the centre, soft at the points.
    const auto centre = mesh.Add({at, color, {0.5F, 0.5F}});
    glm::vec4 edge = color;
    edge.a = 0;
    const std::array<glm::vec2, 4> points{glm::vec2(radius, 0), glm::vec2(0, radius), glm::vec2(-radius, 0),
                                          glm::vec2(0, -radius)};
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (const glm::vec2 p : points) mesh.Add({at + p, edge, {0.5F, 0.5F}});
    for (std::uint16_t k = 0; k < 4; ++k) {
      mesh.AddTriangle(centre, static_cast<std::uint16_t>(first + k), static_cast<std::uint16_t>(first + (k + 1) % 4));
    }
  }
}

}  // namespace Quarnel::Pellion::UI
