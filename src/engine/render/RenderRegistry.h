#pragma once
// What draws and lights in the current run of the engine; components enter it while enabled.
#include <vector>

namespace engine {

class Camera;
class Renderer;
class Light;
class MeshCollider;

struct RenderRegistry {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Light*> lights;
  std::vector<MeshCollider*> colliders;

  static RenderRegistry& Current();
};

}  // namespace engine
