#pragma once
// The pointing hand of the tutorials: shown and hidden by its animator, it taps, double-taps and pinches
// on request, sweeps from one target to another, or follows a target. It stands over a point of the
// board (through the gameplay camera) or of the canvas. Its animator reports the end of the show and
// hide animations through the events "OnShowAnimationEnd" and "OnHideAnimationEnd".
#include "tutorial/TutorialPlacement.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class IGameplayCameraController;

class TutorialHand final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  enum class HandState { Hidding = 0, Hidden = 1, Showing = 2, Shown = 3 };
  using Layer = TutorialTargetsLayer;

  static constexpr const char* ShowEndEvent = "OnShowAnimationEnd";
  static constexpr const char* HideEndEvent = "OnHideAnimationEnd";

  // Canvas units per second in the UI layer; board units per second at zoom 1 in the world layer.
  float movementSpeed = 1;
  float worldMovementSpeed = 1;
  engine::Signal<> OnShown;
  engine::Signal<> OnHidden;
  engine::Signal<> OnTargetReached;
  engine::Animator* animator = nullptr;
  // The artwork that hangs from the fingertip, and how far it reaches below and above it (the hand's
  // units). Where the art would leave the bottom of the canvas, it is turned over to point down.
  engine::Node* art = nullptr;
  glm::vec2 artReach{0, 0};
  // The ring that spreads round the target at each tap, at least this wide, and its stroke.
  engine::ui::Image* ripple = nullptr;
  float rippleSize = 0;
  float rippleStroke = 0;

  void Show();
  void Hide();
  void Tap();
  void DoubleTap();
  void ZoomIn();
  void ZoomOut();
  // Hides, and ignores every request from then on.
  void HideCompletely();
  // Sweeps from one target to the other, from the start.
  void Move(engine::Node* startTarget, engine::Node* endTarget);
  bool IsMovementAvailable() const { return state_ == HandState::Shown && isMovementEnabled; }
  static std::shared_ptr<IGameplayCameraController> GameplayCamera() { return TutorialPlacement::GameplayCamera(); }

  engine::Node* FollowTransform() const { return followTransform_.TryGet(); }
  void SetFollowTransform(engine::Node* target) { followTransform_ = target; }
  Layer TargetsLayer() const { return targetsLayer_; }
  void SetTargetsLayer(Layer layer) { targetsLayer_ = layer; }
  HandState State() const { return state_; }
  const std::string& Action() const { return action; }
  float MovementParam() const { return movementParam; }
  bool IsHiddenCompletely() const { return isHiddenCompletely; }

  // Stands at a point of its layer now.
  void PlaceAt(glm::vec3 point);
  // Stands at a target's world position now.
  void PlaceAt(const engine::Node& target);
  // Points at the middle of a target (a button, a glyph) from its edge: the fingertip stops `reach`
  // times the target's half height short of the middle (inside the rim of a button, clear of its icon
  // or its words; beyond the box of a bare glyph), and the tap's ring goes round the whole target.
  void PointAt(const engine::ui::RectTransform& target, float reach = RimReach);
  // The same for a target with a rectangle; one without (a star) has the fingertip on its position.
  void PointAt(const engine::Node& target, float reach = RimReach);
  // The size (the hand's units) of what the hand points at, and the part of its half height that the
  // fingertip stays short of the point. A size of zero puts the fingertip on the point itself.
  void SetTargetSize(glm::vec2 size, float reach = RimReach);
  glm::vec2 TargetSize() const { return targetSize_; }
  // A button's face: the fingertip inside its rim.
  static constexpr float RimReach = 0.72F;
  // A glyph without a face: the fingertip just beyond its box.
  static constexpr float GlyphReach = 1.1F;

  // The animation events (called by the animator through the registered handlers).
  void OnShowAnimationEnd();
  void OnHideAnimationEnd();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fire(const std::string& trigger);
  void RefreshCanvas();
  void Sweep();
  void KeepArtOnCanvas();

  engine::ui::Canvas* canvas = nullptr;
  engine::Ref<engine::Node> lastParent;
  bool parentSeen_ = false;
  engine::Ref<engine::Node> movementStartTarget;
  engine::Ref<engine::Node> movementEndTarget;
  float movementParam = 0;
  bool isMovementEnabled = false;
  std::string action;
  bool isHiddenCompletely = false;
  engine::Ref<engine::Node> followTransform_;
  Layer targetsLayer_ = Layer::UI;
  HandState state_ = HandState::Hidden;
  glm::vec2 targetSize_{0, 0};
  float reach_ = RimReach;
};

}  // namespace Quarnel::Pellion
