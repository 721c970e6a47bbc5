#pragma once
// The level's 3D model: the height field over the picture, front and back with a least thickness, and
// walls along the outline. Flat shaded: every triangle has its own three corners.
#include "levels/Level.h"

#include <cstdint>
#include <vector>

namespace bake {

class HeightField;

struct Model {
  std::vector<double> positions;       // x, y, z per corner
  std::vector<double> normals;         // x, y, z per corner
  std::vector<std::uint8_t> colors;    // r, g, b per corner
  std::vector<std::uint32_t> indices;  // three per triangle
};

Model BuildModel(const Level& level, const HeightField& field);

}  // namespace bake
