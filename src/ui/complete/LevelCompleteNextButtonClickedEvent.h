#pragma once
// Published on the game's bus when the win screen's Next is pressed, before anything else happens.
#include "data/LevelPreset.h"

#include <memory>
#include <utility>

namespace Quarnel::Pellion {

struct LevelCompleteNextButtonClickedEvent {
  explicit LevelCompleteNextButtonClickedEvent(std::shared_ptr<const LevelPreset> level) : Level(std::move(level)) {}
  std::shared_ptr<const LevelPreset> Level;
};

}  // namespace Quarnel::Pellion
