#pragma once
// Centres and zooms the camera on a newly opened segment of the picture: the zoom eases from where it is
// to clamp(2 / the segment's longer side, 1, MaxZoom) and the offset to the segment's centre, both over
// the same time, every step through the camera's setters so that the offset is clamped by the zoom
// reached so far. The camera stays blocked while it moves. A centring that replaces a running one takes
// over its block, so the camera is unblocked once the last centring ends.
#include "gameplay/camera/GameplayCamera.h"

#include "engine/animation/Curve.h"
#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>

namespace Quarnel::Pellion {

class CameraCentring {
 public:
  enum class AnimationState { None = 0, Centring = 1 };

  // The look's longest movement.
  static constexpr float kDefaultDuration = 0.4F;

  explicit CameraCentring(GameplayCamera& camera, float duration = kDefaultDuration,
                          engine::Curve easing = engine::Curve::EaseInOut(0.0F, 0.0F, 1.0F, 1.0F));
  CameraCentring(const CameraCentring&) = delete;
  CameraCentring& operator=(const CameraCentring&) = delete;
  ~CameraCentring() = default;

  static float TargetZoom(glm::vec2 segmentSize, float maxZoom);

  // Starts centring on a segment's bounds (level units; z ignored).
  void Start(const engine::Bounds& segment);
  // Advances by scaled time; the last step lands exactly on the target and unblocks the camera.
  void Update(float deltaTime);
  // Stops where it is and releases the block. The owner calls it before it lets go of a running
  // centring, while the camera still lives.
  void Stop();

  AnimationState State() const { return state_; }
  float Duration() const { return duration_; }

 private:
  GameplayCamera& camera_;
  float duration_;
  engine::Curve easing_;
  AnimationState state_ = AnimationState::None;
  float elapsed_ = 0.0F;
  float fromZoom_ = 1.0F;
  float toZoom_ = 1.0F;
  glm::vec2 fromOffset_{0.0F};
  glm::vec2 toOffset_{0.0F};
};

}  // namespace Quarnel::Pellion
