#pragma once
// UI particles drawn with one material: every graphic under the system's node (the sparkles, stars and
// glints of a screen) takes the system's material, so that a style can dress them all at once.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarnel::Pellion {

class UIParticleSystem final : public engine::Component {
 public:
  const std::shared_ptr<engine::Material>& GetMaterial() const { return material_; }
  // Given to every graphic under the node now; none leaves the graphics as they are.
  void SetMaterial(std::shared_ptr<engine::Material> material);

 private:
  std::shared_ptr<engine::Material> material_;
};

}  // namespace Quarnel::Pellion
