/*
 * Maps a target's point to a node's position. A UI point is used as a world position directly,
 * while a board point goes from the gameplay camera's screen point to root canvas coordinates and
 * then to world space.
 */
#include "tutorial/TutorialPlacement.h"

#include "core/Director.h"
#include "gameplay/camera/IGameplayCameraController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/IServiceContainer.h"

namespace Quarnel::Pellion {

std::shared_ptr<IGameplayCameraController> TutorialPlacement::GameplayCamera() {
  const auto container = Director::Container();
  return container ? container->GetService<IGameplayCameraController>() : nullptr;
}

engine::ui::Canvas* TutorialPlacement::FindCanvas(const engine::Node& node) {
  return node.GetComponentInParent<engine::ui::Canvas>();
}

void TutorialPlacement::Place(engine::Node& node, engine::ui::Canvas* canvas, TutorialTargetsLayer layer,
                              glm::vec3 point) {
  glm::vec3 world = point;
  if (layer == TutorialTargetsLayer::World && canvas != nullptr) {
    if (const auto camera = GameplayCamera()) {
      // The root canvas: nested canvases share its space.
      engine::ui::Canvas* root = canvas;
      // Climbs from parent to parent, since FindCanvas includes the node it starts at and would
      // return the same canvas again; the last canvas found is the root.
      for (auto* above = canvas; above != nullptr;) {
        root = above;
        const engine::Node* parent = above->GetNode().Parent();
        above = parent != nullptr ? FindCanvas(*parent) : nullptr;
      }
      const glm::vec2 screen = camera->WorldToScreenPoint(glm::vec2(point));
      world = root->GetNode().TransformPoint(glm::vec3(root->ScreenToCanvas(screen), 0));
    }
  }
  node.SetPosition(world);
  // SetPosition also takes over the point's world z; clearing the local z afterwards puts the node
  // back in its parent's plane with x and y kept.
  const glm::vec3 local = node.LocalPosition();
  node.SetLocalPosition({local.x, local.y, 0});
}

}  // namespace Quarnel::Pellion
