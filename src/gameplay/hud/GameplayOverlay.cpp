#include "gameplay/hud/GameplayOverlay.h"

namespace Quarnel::Pellion {

void GameplayOverlay::Initialize(std::shared_ptr<const LevelPreset> preset) { preset_ = std::move(preset); }

}  // namespace Quarnel::Pellion
