#pragma once
// Camera maths. A camera looks along its local -z (a node's Forward) with +y up and +x to the right of
// the screen, so that a camera at z = 10 looks at a board lying at z = 0. Screen positions are pixels
// from the bottom left.
#include "engine/device/Display.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

enum class Projection : std::uint8_t { Orthographic, Perspective };

struct CameraSettings {
  Projection projection = Projection::Orthographic;
  float orthographicSize = 5;  // half the height seen, in world units
  float fieldOfView = 60;      // vertical, in degrees
  float nearClip = 0.3F;
  float farClip = 1000;
  // The part of the screen drawn into, from 0 to 1 on both axes.
  glm::vec2 viewportPosition{0};
  glm::vec2 viewportSize{1};
};

class CameraView {
 public:
  // `cameraToWorld` places the camera (its scale is ignored); `screen` is the screen in pixels.
  CameraView(const CameraSettings& settings, const glm::mat4& cameraToWorld, glm::ivec2 screen);

  const glm::mat4& View() const { return view_; }
  const glm::mat4& ProjectionMatrix() const { return projection_; }
  PixelRect Viewport() const { return viewport_; }
  float Aspect() const;

  // Screen pixels, with z the distance in front of the camera along its forward axis.
  glm::vec3 WorldToScreen(const glm::vec3& world) const;
  // The inverse: a screen point at distance z in front of the camera.
  glm::vec3 ScreenToWorld(const glm::vec3& screen) const;
  // The ray from the near plane through a screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // The same through a point of the viewport given from 0 to 1 on both axes.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

 private:
  glm::vec2 ToNdc(const glm::vec2& screen) const;

  CameraSettings settings_;
  glm::mat4 view_{1};
  glm::mat4 projection_{1};
  glm::mat4 inverse_{1};
  PixelRect viewport_;
};

}  // namespace engine
