#pragma once
// RGBA pixels read back from a device, top row first as in a screenshot file.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;

  // x from the left, y from the top.
  glm::u8vec4 At(int x, int y) const {
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

}  // namespace engine
