#pragma once
// The level's heads-up display, built under the gameplay scene's canvas.
namespace engine {
class Node;
}

namespace Quarnel::Pellion::Authored {

void BuildGameplayOverlay(engine::Node& canvasRoot);

}  // namespace Quarnel::Pellion::Authored
