/*
 * Recomputes the camera's field of view each late update and again before each draw, leaving
 * non-perspective cameras alone.
 */
#include "scenes/DioramaFraming.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quarnel::Pellion::Scenes {

// With the default extents, aspect 0.5 gives across 0.5, which beats 0.2; 0.5 / 0.9 is 0.556,
// about 58 degrees. At aspect 2 the height decides: 0.2 / 0.9, about 25 degrees.
float DioramaFraming::FieldOfViewFor(float aspect) const {
  const float share = std::clamp(fill, 0.1F, 1.0F);
  const float across = aspect > 0 ? halfTanAcross / aspect : halfTanUp;
  const float halfTan = std::max(halfTanUp, across) / share;
  return std::clamp(glm::degrees(2 * std::atan(halfTan)), 5.0F, 120.0F);
}

void DioramaFraming::OnEnable() {
  if (auto* target = camera.TryGet()) {
    target->BeforeDraw.Connect(this, &DioramaFraming::Frame);
    subscribed_ = target;
  }
  Frame();
}

void DioramaFraming::OnDisable() {
  // Uses the camera connected earlier, as `camera` may have been reassigned since.
  if (auto* target = subscribed_.TryGet()) target->BeforeDraw.Disconnect(this, &DioramaFraming::Frame);
  subscribed_ = nullptr;
}

void DioramaFraming::OnDestroy() { OnDisable(); }

void DioramaFraming::LateUpdate() { Frame(); }

void DioramaFraming::Frame() {
  auto* target = camera.TryGet();
  if (target == nullptr || target->Settings().projection != engine::Projection::Perspective) return;
  target->Settings().fieldOfView = FieldOfViewFor(target->View().Aspect());
}

}  // namespace Quarnel::Pellion::Scenes
