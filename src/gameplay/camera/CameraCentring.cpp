/*
 * Start captures the current zoom and offset and takes a camera block, Update writes the blended
 * values, and Stop gives the block back. Stop is the one way out of Centring, whether the movement
 * finished or was cut short.
 */
#include "gameplay/camera/CameraCentring.h"

#include <algorithm>
#include <utility>

namespace Quarnel::Pellion {

CameraCentring::CameraCentring(GameplayCamera& camera, float duration, engine::Curve easing)
    : camera_(camera), duration_(duration), easing_(std::move(easing)) {}

float CameraCentring::TargetZoom(glm::vec2 segmentSize, float maxZoom) {
  const float longer = std::max(segmentSize.x, segmentSize.y);
  // A segment of 0.5 by 0.8 gives 2 / 0.8 = 2.5, cut to 2 if maxZoom is 2; an empty one asks for
  // maxZoom.
  const float zoom = longer > 0.0F ? 2.0F / longer : maxZoom;
  return std::clamp(zoom, 1.0F, std::max(maxZoom, 1.0F));
}

void CameraCentring::Start(const engine::Bounds& segment) {
  // Block first, then release the replaced centring's block: the count never touches 0 in between, so
  // the input is not unblocked for a moment.
  camera_.RequestBlock();
  if (state_ == AnimationState::Centring) camera_.RequestUnblock();
  state_ = AnimationState::Centring;
  elapsed_ = 0.0F;
  fromZoom_ = camera_.Zoom();
  toZoom_ = TargetZoom(glm::vec2(segment.Size()), camera_.MaxZoom());
  fromOffset_ = camera_.PositionOffset();
  toOffset_ = glm::vec2(segment.Center());
  // A zero duration finishes here: done is true at once, so Update never divides by it.
  if (duration_ <= 0.0F) Update(0.0F);
}

void CameraCentring::Update(float deltaTime) {
  if (state_ != AnimationState::Centring) return;
  elapsed_ += deltaTime;
  const bool done = elapsed_ >= duration_;
  const float eased = done ? 1.0F : easing_.Evaluate(elapsed_ / duration_);
  camera_.SetZoom(fromZoom_ + ((toZoom_ - fromZoom_) * eased));
  camera_.SetPositionOffset(fromOffset_ + ((toOffset_ - fromOffset_) * eased));
  if (done) Stop();
}

void CameraCentring::Stop() {
  if (state_ != AnimationState::Centring) return;
  state_ = AnimationState::None;
  camera_.RequestUnblock();
}

}  // namespace Quarnel::Pellion
