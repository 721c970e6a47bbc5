#pragma once
// A directional light shining along its node's Forward, with the ambient light of its scene. A camera's
// pass is lit by the first enabled light of the active scene (else of any scene).
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class Light : public Component {
 public:
  glm::vec3 Color() const { return color_; }
  void SetColor(glm::vec3 color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  glm::vec3 Ambient() const { return ambient_; }
  void SetAmbient(glm::vec3 ambient) { ambient_ = ambient; }

  Lighting GetLighting() const;
  // The lighting for a pass drawn now.
  static Lighting Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 color_{1};
  float intensity_ = 1;
  glm::vec3 ambient_{0.3F};
};

}  // namespace engine
