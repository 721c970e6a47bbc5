/*
 * Stores the material and hands it once to the graphics found below the node, so graphics added
 * later need another SetMaterial call.
 */
#include "ui/widgets/UIParticleSystem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace Quarnel::Pellion {

void UIParticleSystem::SetMaterial(std::shared_ptr<engine::Material> material) {
  material_ = std::move(material);
  if (!material_) return;
  for (auto* graphic : GetNode().GetComponentsInChildren<engine::ui::Graphic>(true)) graphic->SetMaterial(*material_);
}

}  // namespace Quarnel::Pellion
