#pragma once
// An arrow at the edge of the play area that points towards a vertex still needing lines but lying
// outside the camera's view. It shows and hides through the animator's "Show" and "Hide" triggers,
// whose clips end by calling Animator_OnShowed and Animator_OnHidden.
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Quarnel::Pellion {

class IGameplayCameraController;
class PuzzleView;
class PuzzleVertexView;

class PuzzleOffscreenHelper final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  enum class VertexType { Farthest = 0, Closest = 1 };
  enum class PointerState { Hidden = 0, Hidding = 1, Showing = 2, Showed = 3 };

  void SetPointer(engine::ui::RectTransform* pointer) { pointer_ = pointer; }
  void SetAnimator(engine::Animator* animator) { animator_ = animator; }
  void SetVertexType(VertexType type) { vertexType = type; }
  void Initialize(std::shared_ptr<IGameplayCameraController> camera, PuzzleView* view);

  void Animator_OnShowed();
  void Animator_OnHidden();
  PointerState State() const { return state_; }
  PuzzleVertexView* CurrentVertex() const;

  // The part of the camera's view covered by this rectangle.
  engine::Bounds PointerViewBounds() const;
  // Where the segment from the centre to `n` leaves the square [-1, 1]^2: top, right, bottom, left.
  static glm::vec2 BorderCrossing(glm::vec2 n);

 protected:
  void Awake() override;
  void Update() override;

 private:
  PuzzleVertexView* Target() const;
  void Show();
  void Hide();
  void Place();

  engine::Ref<engine::ui::RectTransform> pointer_;
  engine::Ref<engine::Animator> animator_;
  VertexType vertexType = VertexType::Farthest;
  std::shared_ptr<IGameplayCameraController> _camera;
  engine::Ref<PuzzleView> _view;
  engine::Ref<PuzzleVertexView> currentVertex;
  engine::Ref<PuzzleVertexView> nextVertex;
  PointerState state_ = PointerState::Hidden;
};

}  // namespace Quarnel::Pellion
