#pragma once
// The "tree" answer: every active object of every loaded scene, depth first, with its path of names,
// its components' type names and, for UI objects, its rectangle in screenshot pixels, its text and
// whether a tap at its centre would reach it now.
#include "engine/Engine.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace drive {

nlohmann::json DescribeScenes(engine::Engine& engine, glm::ivec2 screen);

}  // namespace drive
