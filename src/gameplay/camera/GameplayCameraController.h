#pragma once
// The camera component of the gameplay scene. While it lives it is registered in the director's
// container under IGameplayCameraController and its own type, and a pinch that changes the zoom is
// published on the director's bus as PuzzleZoomAppliedEvent. It keeps the board's camera state (GameplayCamera), steps
// the button zoom each frame in scaled time, and places its node where the camera looks from late in the
// frame. Drawing reads Settings() for the orthographic projection. Conversions between screen and level
// points use the camera state directly, so they hold at once after any change.
#include "gameplay/camera/GameplayCamera.h"
#include "gameplay/camera/IGameplayCameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace Quarnel::Pellion {

class GameplayCameraController final : public engine::Component, public IGameplayCameraController {
 public:
  GameplayCamera& Camera() { return camera_; }
  const GameplayCamera& Camera() const { return camera_; }
  // The engine camera's settings for the current zoom: orthographic, half the screen's height in level
  // units. Written late in every frame to the engine camera on the same node, when there is one.
  engine::CameraSettings Settings() const;

  engine::Signal<float>& OnZoomUpdated() override { return camera_.OnZoomUpdated(); }
  engine::Signal<bool>& OnBlockChanged() override { return camera_.OnBlockChanged(); }
  // A pinch that changed the zoom, with the change.
  engine::Signal<float>& OnZoomApplied() { return camera_.OnZoomApplied(); }
  engine::Node& Transform() override { return GetNode(); }
  glm::vec2 PositionOffset() const override { return camera_.PositionOffset(); }
  void SetPositionOffset(glm::vec2 offset) override { camera_.SetPositionOffset(offset); }
  float OrthographicSize() const override { return camera_.OrthographicSize(); }
  float Aspect() const override { return camera_.Aspect(); }
  float Zoom() const override { return camera_.Zoom(); }
  void SetZoom(float zoom) override { camera_.SetZoom(zoom); }
  float MaxZoom() const override { return camera_.MaxZoom(); }
  void SetMaxZoom(float maxZoom) override { camera_.SetMaxZoom(maxZoom); }
  bool IsBlocked() const override { return camera_.IsBlocked(); }
  glm::vec2 ScreenToWorldPoint(glm::vec2 screen) const override { return camera_.ScreenToWorldPoint(screen); }
  glm::vec2 WorldToScreenPoint(glm::vec2 world) const override { return camera_.WorldToScreenPoint(world); }
  void SetScreenSpaceBounds(const engine::Bounds& pixels) override { camera_.SetScreenSpaceBounds(pixels); }
  engine::Bounds GetWorldViewBounds() const override { return camera_.GetWorldViewBounds(); }
  void MoveDeltaScreenSpace(glm::vec2 pixels) override { camera_.MoveDeltaScreenSpace(pixels); }
  void ZoomDelta(float delta) override { camera_.ZoomDelta(delta); }
  void OffsetZoom(float offset) override { camera_.OffsetZoom(offset); }
  void RequestBlock() override { camera_.RequestBlock(); }
  void RequestUnblock() override { camera_.RequestUnblock(); }
  engine::Task<> WaitForUnblock(engine::CancellationToken token) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // After every update of the frame has moved the camera, and before the cameras draw.
  void LateUpdate() override { Place(); }

 private:
  // Follows the screen's size and moves the node to the camera's position.
  void Place();
  void PublishZoomApplied(float delta);

  GameplayCamera camera_;
};

}  // namespace Quarnel::Pellion
