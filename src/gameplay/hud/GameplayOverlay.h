#pragma once
// The level's heads-up display: progress, hint text and the buttons.
#include "data/LevelPreset.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarnel::Pellion {

class GameplayOverlay : public engine::Component {
 public:
  void Initialize(std::shared_ptr<const LevelPreset> preset);

 private:
  std::shared_ptr<const LevelPreset> preset_;
};

}  // namespace Quarnel::Pellion
