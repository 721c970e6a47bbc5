#pragma once
// A camera in the scene: it draws the renderers whose node's layer is in its culling mask, after every
// camera of lower depth. BeforeDraw and AfterDraw are raised just before and just after its pass is
// made, so that what is set in between (the active scene, its light) applies to this camera alone.
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Camera : public Component {
 public:
  CameraSettings& Settings() { return settings_; }
  const CameraSettings& Settings() const { return settings_; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  std::uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  // The colour the camera clears its viewport to first; none draws over what lower cameras drew.
  std::optional<glm::vec4> Background() const { return background_; }
  void SetBackground(std::optional<glm::vec4> color) { background_ = color; }
  bool ClearsDepth() const { return clearDepth_; }
  void SetClearsDepth(bool clear) { clearDepth_ = clear; }

  // The view for the current screen.
  CameraView View() const;
  Ray ScreenPointToRay(glm::vec2 screen) const { return View().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(glm::vec2 viewport) const { return View().ViewportPointToRay(viewport); }
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreen(world); }
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return View().ScreenToWorld(screen); }

  Signal<> BeforeDraw;
  Signal<> AfterDraw;

  // Enabled cameras in drawing order: by depth, then in the order they were enabled.
  static std::vector<Camera*> AllCameras();
  // The first camera to draw, or null.
  static Camera* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraSettings settings_;
  float depth_ = 0;
  std::uint32_t cullingMask_ = ~0U;
  std::optional<glm::vec4> background_ = glm::vec4(0, 0, 0, 1);
  bool clearDepth_ = true;
};

}  // namespace engine
