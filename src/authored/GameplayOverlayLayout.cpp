#include "authored/GameplayOverlayLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/kit/Kit.h"
#include "gameplay/hud/GameplayOverlay.h"

namespace Quarnel::Pellion::Authored {

void BuildGameplayOverlay(engine::Node& canvasRoot) {
  auto& overlay = engine::ui::kit::Fill(canvasRoot, "Overlay");
  overlay.GetNode().AddComponent<GameplayOverlay>();
}

}  // namespace Quarnel::Pellion::Authored
