#pragma once
// Where the tutorial's hands and bubbles stand: over a point of the board (mapped through the gameplay
// camera onto the canvas they are drawn on) or over a point of the canvas itself.
#include <glm/vec3.hpp>

#include <memory>

namespace engine {
class Node;
}
namespace engine::ui {
class Canvas;
}

namespace Quarnel::Pellion {

class IGameplayCameraController;

enum class TutorialTargetsLayer { World = 0, UI = 1 };

struct TutorialPlacement {
  // The camera of the running level, or null.
  static std::shared_ptr<IGameplayCameraController> GameplayCamera();
  // The nearest canvas above `node` (the node's own included), or null.
  static engine::ui::Canvas* FindCanvas(const engine::Node& node);
  // Puts `node` at `point` (a world point of its layer) and then its local z at 0. A board point goes
  // through the gameplay camera onto the root canvas; without a canvas or a camera it is used as it is.
  static void Place(engine::Node& node, engine::ui::Canvas* canvas, TutorialTargetsLayer layer, glm::vec3 point);
};

}  // namespace Quarnel::Pellion
