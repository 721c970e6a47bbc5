/*
 * Holds zoom, offset and viewport as the source values and derives position and conversions from
 * them on demand. Changes to the offset or viewport end in AdjustPosition, while SetZoom leaves
 * the offset to its callers. OffsetZoom only records a request that Update spends over several
 * frames; ZoomDelta acts at once and discards that request. The block stops these two zoom paths
 * but not the plain setters, which is how a centring can move a camera it has blocked itself.
 */
#include "gameplay/camera/GameplayCamera.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion {

namespace {

// How far pictures keep their vertices from the level's centre, and the padding of a segment's bounds at
// zoom z: 0.14 / z.
constexpr glm::vec2 kPictureRoom{0.775F, 0.92F};
constexpr float kBoundsPadding = 0.14F;

bool ApproximatelyZero(float value) { return std::abs(value) < 1e-6F; }

}  // namespace

GameplayCamera::GameplayCamera(glm::vec2 screenSize) { SetScreenSize(screenSize); }

void GameplayCamera::SetScreenSize(glm::vec2 pixels) {
  screen_ = pixels;
  // Needs screen_ to be set already, since the base size is computed from the screen's height.
  SetScreenSpaceBounds({{0.0F, 0.0F, 0.0F}, {pixels.x, pixels.y, 0.0F}});
}

void GameplayCamera::SetZoom(float zoom) {
  zoom_ = std::clamp(zoom, 1.0F, std::max(maxZoom_, 1.0F));
  onZoomUpdated_.Emit(zoom_);
}

void GameplayCamera::SetMaxZoom(float maxZoom) {
  maxZoom_ = maxZoom;
  if (maxZoom_ < zoom_) SetZoom(maxZoom_);
}

void GameplayCamera::SetPositionOffset(glm::vec2 offset) {
  offset_ = offset;
  AdjustPosition();
}

glm::vec2 GameplayCamera::ViewportHalfSizeAtZoomOne() const {
  const glm::vec2 size(viewport_.Size());
  return size * baseOrthographicSize_ / screen_.y;
}

glm::vec2 GameplayCamera::ViewportCenterNdc() const { return (2.0F * glm::vec2(viewport_.Center()) / screen_) - 1.0F; }

glm::vec2 GameplayCamera::PanLimit() const {
  const glm::vec2 half = ViewportHalfSizeAtZoomOne();
  // For a square viewport, V is (1, 1). At zoom 2 this gives 0.375 on both axes, and the picture
  // rule below gives 0.845 - 0.5 = 0.345 and 0.99 - 0.5 = 0.49, so the limit is (0.375, 0.49). As
  // zoom is at least 1, this term is not negative, which keeps the clamp range in AdjustPosition
  // valid.
  const glm::vec2 byView = 0.75F * half * (1.0F - (1.0F / zoom_));
  // Never past the level square, so that zoom 1 still cannot pan.
  const glm::vec2 reach = glm::min(kPictureRoom + (kBoundsPadding / zoom_), glm::vec2(1.0F));
  const glm::vec2 byPicture = reach - (half / zoom_);
  return glm::max(byView, byPicture);
}

void GameplayCamera::AdjustPosition() {
  const glm::vec2 limit = PanLimit();
  offset_ = glm::clamp(offset_, -limit, limit);
}

glm::vec2 GameplayCamera::Position() const {
  const float ortho = OrthographicSize();
  // Shifts from the viewport's centre to the screen's. With the viewport's centre at 0.5 in y and
  // an orthographic size of 2, the camera sits 1 unit below the offset.
  return offset_ - (ViewportCenterNdc() * glm::vec2(Aspect() * ortho, ortho));
}

glm::vec2 GameplayCamera::ScreenToWorldPoint(glm::vec2 screen) const {
  return Position() + ((screen - (0.5F * screen_)) / PixelsPerUnit());
}

glm::vec2 GameplayCamera::WorldToScreenPoint(glm::vec2 world) const {
  return (0.5F * screen_) + ((world - Position()) * PixelsPerUnit());
}

void GameplayCamera::SetScreenSpaceBounds(const engine::Bounds& pixels) {
  viewport_ = pixels;
  const glm::vec2 size(pixels.Size());
  // A 1080 by 1080 viewport on a 1080 by 2160 screen gives 1 * 2 = 2, so 1080 pixels span 2 units.
  // A rectangle without area keeps the previous size.
  if (size.x > 0.0F && size.y > 0.0F) baseOrthographicSize_ = std::max(size.y / size.x, 1.0F) * (screen_.y / size.y);
  AdjustPosition();
}

engine::Bounds GameplayCamera::GetWorldViewBounds() const {
  const glm::vec2 center = Position();
  const glm::vec2 half(Aspect() * OrthographicSize(), OrthographicSize());
  return {{center - half, 0.0F}, {center + half, 0.0F}};
}

void GameplayCamera::MoveDeltaScreenSpace(glm::vec2 pixels) {
  offset_ += pixels * (2.0F * OrthographicSize() / screen_.y);
  AdjustPosition();
}

void GameplayCamera::ZoomDelta(float delta) {
  if (IsBlocked()) return;
  zoomOffset_ = 0.0F;
  const float old = zoom_;
  SetZoom(old + delta);
  // Reports the change left after clamping, so a pinch against a limit emits nothing here.
  if (!ApproximatelyZero(zoom_ - old)) onZoomApplied_.Emit(zoom_ - old);
  AdjustPosition();
}

void GameplayCamera::OffsetZoom(float offset) {
  if (IsBlocked() || ApproximatelyZero(offset)) return;
  const bool samePositive = (offset >= 0.0F) == (zoomOffset_ >= 0.0F);
  // With 0.5 pending, a request of -1 leaves -1, not -0.5, so a reversed press takes effect at
  // once.
  zoomOffset_ = samePositive ? zoomOffset_ + offset : offset;
}

void GameplayCamera::Update(float deltaTime) {
  if (IsBlocked() || ApproximatelyZero(zoomOffset_)) return;
  // Capped at what is pending so that the zoom can't overshoot: 0.1 s at speed 5 allows 0.5, but
  // 0.3 pending moves 0.3.
  const float step = std::min(deltaTime * zoomSpeed_, std::abs(zoomOffset_));
  const float sign = zoomOffset_ >= 0.0F ? 1.0F : -1.0F;
  SetZoom(zoom_ + (step * sign));
  float rest = zoomOffset_ - (step * sign);
  if (zoom_ >= maxZoom_ && rest > 0.0F) rest = 0.0F;
  if (rest < 0.0F && zoom_ <= 1.0F) rest = 0.0F;
  zoomOffset_ = rest;
  AdjustPosition();
}

void GameplayCamera::RequestBlock() {
  // The count is raised before the signal, so listeners already see IsBlocked() as true.
  if (blockCounter_++ == 0) onBlockChanged_.Emit(true);
}

void GameplayCamera::RequestUnblock() {
  if (blockCounter_ <= 0) return;
  blockCounter_ = std::max(blockCounter_ - 1, 0);
  if (blockCounter_ == 0) onBlockChanged_.Emit(false);
}

}  // namespace Quarnel::Pellion
