/*
 * Turns camera settings, a placement and a screen size into matrices, then maps points between
 * world and screen. The constructor computes everything once, including the inverse of projection
 * times view. Screen points go back to the world as rays through that inverse, and the other
 * screen-to-world methods build on those rays.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Removes the scale from a placement so that a scaled parent does not distort the view.
glm::mat4 Unscaled(const glm::mat4& m) {
  glm::mat4 result = m;
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(glm::vec3(m[axis]));
    // A zero-length axis is left as it is, which avoids dividing by zero.
    if (length > 0) result[axis] = m[axis] / length;
  }
  return result;
}
}  // namespace

CameraView::CameraView(const CameraSettings& settings, const glm::mat4& cameraToWorld, glm::ivec2 screen)
    : settings_(settings) {
  const glm::vec2 size = glm::vec2(screen);
  viewport_.position = glm::ivec2(glm::round(settings.viewportPosition * size));
  // At least one pixel each way, so that the aspect and ToNdc never divide by zero.
  viewport_.size = glm::max(glm::ivec2(glm::round(settings.viewportSize * size)), glm::ivec2(1));
  view_ = glm::inverse(Unscaled(cameraToWorld));
  // Needs viewport_ to be set already, and uses its rounded pixels. A half height of 5 at 1600 by
  // 800 shows 10 units to each side.
  const float aspect = Aspect();
  if (settings.projection == Projection::Orthographic) {
    const float h = settings.orthographicSize;
    projection_ = glm::ortho(-h * aspect, h * aspect, -h, h, settings.nearClip, settings.farClip);
  } else {
    projection_ = glm::perspective(glm::radians(settings.fieldOfView), aspect, settings.nearClip, settings.farClip);
  }
  inverse_ = glm::inverse(projection_ * view_);
}

float CameraView::Aspect() const {
  return static_cast<float>(viewport_.size.x) / static_cast<float>(std::max(viewport_.size.y, 1));
}

glm::vec2 CameraView::ToNdc(const glm::vec2& screen) const {
  // Maps the viewport to -1..1: with position 320 and width 640, pixel 480 gives 160 / 640 * 2 - 1
  // = -0.5.
  return (screen - glm::vec2(viewport_.position)) / glm::vec2(viewport_.size) * 2.0F - 1.0F;
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world) const {
  const glm::vec4 eye = view_ * glm::vec4(world, 1);
  const glm::vec4 clip = projection_ * eye;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec2 pixels = (ndc + 1.0F) * 0.5F * glm::vec2(viewport_.size) + glm::vec2(viewport_.position);
  // The camera looks along -z, so the sign is flipped to make distances in front positive. A
  // negative result means that the point lies behind the camera.
  return {pixels, -eye.z};
}

glm::vec3 CameraView::ScreenToWorld(const glm::vec3& screen) const {
  const Ray ray = ScreenPointToRay(glm::vec2(screen));
  // The ray starts on the near plane; its forward component says how far along it depth z lies.
  const glm::vec3 forward = glm::normalize(glm::vec3(glm::inverse(view_) * glm::vec4(0, 0, -1, 0)));
  // Depth is measured along forward, not along the ray. With near 0.3, z = 10 and a dot product of
  // 0.8, the ray runs 9.7 / 0.8 = 12.125 units.
  return ray.At((screen.z - settings_.nearClip) / glm::dot(ray.direction, forward));
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec2 ndc = ToNdc(screen);
  // Unprojects the same pixel at the near (-1) and far (1) clip depths. Dividing by w undoes the
  // perspective, so one path serves both projections.
  const glm::vec4 nearPoint = inverse_ * glm::vec4(ndc, -1, 1);
  const glm::vec4 farPoint = inverse_ * glm::vec4(ndc, 1, 1);
  const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

Ray CameraView::ViewportPointToRay(const glm::vec2& viewport) const {
  // Goes through pixels, so (0.5, 0.5) is the centre of the rounded viewport, wherever it sits on
  // the screen.
  return ScreenPointToRay(glm::vec2(viewport_.position) + viewport * glm::vec2(viewport_.size));
}

}  // namespace engine
