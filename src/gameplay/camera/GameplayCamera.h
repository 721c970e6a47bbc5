#pragma once
// The board's orthographic camera as plain state: zoom between 1 and the level's maximum, a pan offset
// limited within the zoomed picture, the board's rectangle on screen, conversions between screen pixels
// and level units, the smooth zoom of the zoom buttons and the block counter. The camera component drives
// the engine's camera from it; tests drive it directly.
//
// Geometry. The screen is W x H pixels, y up, origin bottom left. The viewport is the rectangle of the
// screen in which the board is shown, clear of the HUD. At zoom 1 the viewport's shorter side spans 2
// level units, so the level square [-1, 1]^2 fits inside it. The pan offset is the level point shown at
// the viewport's centre; it is 0 at rest, so the level's origin sits in the middle of the viewport.
//
// Pan limit. With V the viewport's half-size in level units at zoom 1, the offset is limited to
// +-0.75 V (1 - 1/z), so the viewport's edge never goes past 0.75 V + 0.25 V / z: on a portrait viewport
// |x| <= 0.75 + 0.25 / z. Pictures keep their vertices within +-0.775 x +-0.92 of the level square and
// pad a segment's bounds by 0.14 / z; where the viewport is too squat for that rule to reach so far (a
// tablet's board area), the limit widens just enough that the view reaches the padded picture, so that
// every segment can be shown whole.
#include "engine/render/Mesh.h"
#include "engine/scene/Signal.h"

#include <glm/vec2.hpp>

namespace Quarnel::Pellion {

class GameplayCamera {
 public:
  explicit GameplayCamera(glm::vec2 screenSize = {1080.0F, 2160.0F});

  // Pixels. The viewport is reset to the whole screen.
  glm::vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(glm::vec2 pixels);

  // Clamped to [1, MaxZoom]; raises OnZoomUpdated with the clamped value. The offset is not re-clamped.
  float Zoom() const { return zoom_; }
  void SetZoom(float zoom);
  // Lowering it below the current zoom pulls the zoom down at once.
  float MaxZoom() const { return maxZoom_; }
  void SetMaxZoom(float maxZoom);

  // Level units; clamped by the pan limit of the current zoom.
  glm::vec2 PositionOffset() const { return offset_; }
  void SetPositionOffset(glm::vec2 offset);
  // The largest |offset| on each axis at the current zoom.
  glm::vec2 PanLimit() const;

  // Half the visible height of the whole screen, in level units.
  float OrthographicSize() const { return baseOrthographicSize_ / zoom_; }
  float BaseOrthographicSize() const { return baseOrthographicSize_; }
  float Aspect() const { return screen_.x / screen_.y; }
  // The camera's position in level units (the level point at the screen's centre).
  glm::vec2 Position() const;

  glm::vec2 ScreenToWorldPoint(glm::vec2 screen) const;
  glm::vec2 WorldToScreenPoint(glm::vec2 world) const;

  // The viewport rectangle in screen pixels (z ignored); sets the zoom-1 size and re-clamps the offset.
  void SetScreenSpaceBounds(const engine::Bounds& pixels);
  const engine::Bounds& ScreenSpaceBounds() const { return viewport_; }
  // What the whole screen shows, in level units.
  engine::Bounds GetWorldViewBounds() const;

  // Pans by a movement in pixels, whether blocked or not.
  void MoveDeltaScreenSpace(glm::vec2 pixels);
  // A pinch: nothing while blocked. Drops a pending button zoom; raises OnZoomApplied when it changed
  // the zoom.
  void ZoomDelta(float delta);
  // A zoom button: nothing while blocked or for 0. Adds to a pending zoom of the same sign (0 counts as
  // positive), else replaces it.
  void OffsetZoom(float offset);
  float PendingZoom() const { return zoomOffset_; }
  float ZoomSpeed() const { return zoomSpeed_; }
  // Consumes the pending button zoom at ZoomSpeed units a second; paused while blocked. A request past
  // a limit is dropped once the limit is reached.
  void Update(float deltaTime);

  // Outstanding block requests; OnBlockChanged fires when the count leaves or returns to 0. An unblock
  // without a block is ignored.
  void RequestBlock();
  void RequestUnblock();
  bool IsBlocked() const { return blockCounter_ > 0; }

  engine::Signal<float>& OnZoomUpdated() { return onZoomUpdated_; }
  engine::Signal<bool>& OnBlockChanged() { return onBlockChanged_; }
  // A zoom change made by the player's pinch, with the change.
  engine::Signal<float>& OnZoomApplied() { return onZoomApplied_; }

 private:
  void AdjustPosition();
  // The viewport's half-size in level units at zoom 1, and its centre on screen in -1..1.
  glm::vec2 ViewportHalfSizeAtZoomOne() const;
  glm::vec2 ViewportCenterNdc() const;
  float PixelsPerUnit() const { return screen_.y / (2.0F * OrthographicSize()); }

  glm::vec2 screen_;
  engine::Bounds viewport_;
  glm::vec2 offset_{0.0F};
  float zoom_ = 1.0F;
  float zoomOffset_ = 0.0F;
  float zoomSpeed_ = 5.0F;
  float maxZoom_ = 1.0F;
  float baseOrthographicSize_ = 2.0F;
  int blockCounter_ = 0;
  engine::Signal<float> onZoomUpdated_;
  engine::Signal<bool> onBlockChanged_;
  engine::Signal<float> onZoomApplied_;
};

}  // namespace Quarnel::Pellion
