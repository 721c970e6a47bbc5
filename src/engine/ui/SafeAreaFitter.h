#pragma once
// Keeps its rectangle on the part of the screen that no notch or bar covers: its anchors follow the
// device's safe area (checked each frame, so that a rotation or a resized window is followed) and its
// offsets are zero. Put it on a full-screen child of a canvas and lay the screen out inside it.
#include "engine/device/Display.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

class SafeAreaFitter : public Component {
 public:
  // Applies the current safe area now.
  void Apply();

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
  void LateUpdate() override;

 private:
  RectTransform* rect_ = nullptr;
  PixelRect applied_{{-1, -1}, {-1, -1}};
  glm::ivec2 screen_{-1};
};

}  // namespace engine::ui
