#pragma once
// A level's 3D model file as a mesh: JSON with flat arrays of positions (x, y, z per corner, level
// units), normals, colours (r, g, b bytes per corner) and indices (three per triangle).
#include "data/LevelPreset.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Quarnel::Pellion {

// Raises std::runtime_error naming the file for a model it cannot read.
std::shared_ptr<engine::Mesh> BuildLevelModelMesh(const LevelModel& model);

}  // namespace Quarnel::Pellion
