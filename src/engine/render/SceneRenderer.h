#pragma once
// The engine's "cameras by depth" step: every enabled camera, lowest depth first, makes one pass of
// the batches of the renderers on its layers, sorted by order (opaque before the rest within an order,
// otherwise as they were enabled). The UI's canvases are placed among the passes by their depth.
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

namespace engine {

class Engine;

class SceneRenderer {
 public:
  // Makes `engine` draw its scenes through the cameras.
  static void Install(Engine& engine);
  static void Build(DrawList& list);
  // The screen of the running engine's display, or 1080 x 2160 without one.
  static glm::ivec2 ScreenSize();
};

}  // namespace engine
