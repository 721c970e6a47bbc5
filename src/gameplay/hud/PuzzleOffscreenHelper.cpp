/*
 * Each frame Update picks a target vertex, steps a four-state machine and places the arrow.
 * Showing and Hidding start here, while Showed and Hidden are reached through the animation
 * events. A change of target takes two steps: the new vertex waits in nextVertex while the hide
 * clip runs, then Animator_OnHidden makes it current and shows it. Update does nothing until
 * Initialize has supplied both a camera and a view.
 */
#include "gameplay/hud/PuzzleOffscreenHelper.h"

#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/model/LinesMathHelper.h"
#include "gameplay/view/PuzzleView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace Quarnel::Pellion {

void PuzzleOffscreenHelper::Awake() {
  // The callbacks hold a Ref and test it on each event before calling into the component.
  engine::Ref<PuzzleOffscreenHelper> self = this;
  RegisterAnimationEvent("Animator_OnShowed", [self](const engine::AnimationEvent& /*event*/) {
    if (self) self->Animator_OnShowed();
  });
  RegisterAnimationEvent("Animator_OnHidden", [self](const engine::AnimationEvent& /*event*/) {
    if (self) self->Animator_OnHidden();
  });
}

PuzzleVertexView* PuzzleOffscreenHelper::CurrentVertex() const { return currentVertex.TryGet(); }

void PuzzleOffscreenHelper::Initialize(std::shared_ptr<IGameplayCameraController> camera, PuzzleView* view) {
  _camera = std::move(camera);
  _view = view;
}

engine::Bounds PuzzleOffscreenHelper::PointerViewBounds() const {
  // Without a camera, a 2 by 2 box about the origin stands in for the view.
  if (!_camera) return {{-1, -1, 0}, {1, 1, 0}};
  const engine::Bounds view = _camera->GetWorldViewBounds();
  const glm::vec3 c = view.Center();
  const glm::vec3 s = view.Size();
  const auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return view;
  const glm::vec2 size = rect->Size();
  const glm::vec2 delta = rect->SizeDelta();
  const glm::vec2 low = rect->OffsetMin();
  const glm::vec2 high = rect->OffsetMax();
  const glm::vec3 f((low.x - high.x) / (size.x - delta.x) * s.x, (low.y - high.y) / (size.y - delta.y) * s.y, 0.0F);
  const glm::vec3 centre = c - (f / 2.0F);
  // The divisor equals (size - delta) / size, so the view is scaled by size / (size - delta). With
  // a size of 900, a delta of -100 and a view 10 wide, the extent is 10 * 900 / 1000 = 9.
  const glm::vec3 extent(s.x / (1.0F - (delta.x / size.x)), s.y / (1.0F - (delta.y / size.y)), 0.0F);
  return {centre - (extent / 2.0F), centre + (extent / 2.0F)};
}

glm::vec2 PuzzleOffscreenHelper::BorderCrossing(glm::vec2 n) {
  static constexpr std::array<std::pair<glm::vec2, glm::vec2>, 4> kEdges{{
      {{-1, 1}, {1, 1}},
      {{1, 1}, {1, -1}},
      {{1, -1}, {-1, -1}},
      {{-1, -1}, {-1, 1}},
  }};
  // For n = (2, 1) the top edge is missed, as y = 1 is reached at x = 2, and the right edge is hit
  // at (1, 0.5). A point strictly inside the square meets no edge and yields (0, 0).
  for (const auto& [a, b] : kEdges) {
    glm::vec2 hit{0.0F};
    if (LinesMathHelper::AreSegmentsIntersecting({0, 0}, n, a, b, hit)) return hit;
  }
  return {0.0F, 0.0F};
}

PuzzleVertexView* PuzzleOffscreenHelper::Target() const {
  auto* view = _view.TryGet();
  if (!_camera || view == nullptr) return nullptr;
  const auto bounds = PointerViewBounds();
  return vertexType == VertexType::Farthest ? view->GetFarthestOutOfBoundsVertex(bounds)
                                            : view->GetClosestOutOfBoundsVertex(bounds);
}

void PuzzleOffscreenHelper::Show() {
  state_ = PointerState::Showing;
  if (auto* animator = animator_.TryGet()) animator->SetTrigger("Show");
}

void PuzzleOffscreenHelper::Hide() {
  // The state changes at once, with or without an animator; going on to Hidden is left to the
  // clip's event.
  state_ = PointerState::Hidding;
  if (auto* animator = animator_.TryGet()) animator->SetTrigger("Hide");
}

void PuzzleOffscreenHelper::Animator_OnShowed() { state_ = PointerState::Showed; }

void PuzzleOffscreenHelper::Animator_OnHidden() {
  state_ = PointerState::Hidden;
  // The swap waits for the end of the hide clip so that a visible arrow does not jump from one
  // vertex to another.
  currentVertex = nextVertex.TryGet();
  if (currentVertex.TryGet() != nullptr) Show();
}

void PuzzleOffscreenHelper::Update() {
  if (!_camera || _view.TryGet() == nullptr) return;
  const bool blocked = _camera->IsBlocked();
  auto* target = Target();
  switch (state_) {
    case PointerState::Hidden:
      if (!blocked && target != nullptr) {
        currentVertex = target;
        Show();
      }
      break;
    case PointerState::Hidding:
      // The old target is wanted again before the clip has ended, so the pending replacement is
      // dropped and the arrow comes back.
      if (!blocked && target != nullptr && target == CurrentVertex()) {
        nextVertex = nullptr;
        Show();
      }
      break;
    case PointerState::Showing:
    case PointerState::Showed:
      if (blocked) {
        Hide();
      } else if (target != CurrentVertex()) {
        // A null target takes this path too: with nothing in nextVertex, the arrow stays hidden
        // when the clip ends.
        nextVertex = target;
        Hide();
      }
      break;
  }
  Place();
}

void PuzzleOffscreenHelper::Place() {
  auto* vertex = CurrentVertex();
  auto* pointer = pointer_.TryGet();
  // While hiding, the arrow keeps its last place and angle.
  if (vertex == nullptr || state_ == PointerState::Hidding || !_camera) return;
  const auto bounds = PointerViewBounds();
  const glm::vec3 world = vertex->GetNode().Position();
  const glm::vec2 d(world.x - bounds.Center().x, world.y - bounds.Center().y);
  // Scaled so that the border of the bounds lies at 1: a vertex 10 right of the centre of bounds
  // 10 wide gives n.x = 2.
  const glm::vec2 n(2.0F * d.x / bounds.Size().x, 2.0F * d.y / bounds.Size().y);
  const glm::vec2 e = BorderCrossing(n);
  if (pointer == nullptr) return;
  const auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
  const glm::vec2 area = rect != nullptr ? rect->Size() : glm::vec2(0.0F);
  const glm::vec2 arrow = pointer->Size();
  // Taking off the arrow's size keeps it from hanging over the edge: in an area 1000 wide, an
  // arrow 100 wide goes to 450 at the right border, not 500.
  pointer->GetNode().SetLocalPosition({(area.x - arrow.x) / 2.0F * e.x, (area.y - arrow.y) / 2.0F * e.y, 0.0F});
  // The signed angle from up to d about the forward axis.
  const float angle = glm::degrees(std::atan2(-d.x, d.y));
  // A vertex straight up gives 0 degrees, one to the right -90 and one to the left 90. The angle
  // uses the world offset d, since n is stretched when the bounds are not square.
  pointer->GetNode().SetLocalEulerAngles({0.0F, 0.0F, angle});
}

}  // namespace Quarnel::Pellion
