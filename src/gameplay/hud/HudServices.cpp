#include "gameplay/hud/HudServices.h"

#include "gameplay/controller/PuzzleController.h"

namespace Quarnel::Pellion::Hud {

std::string RunningLevelId() {
  const auto puzzle = Find<PuzzleController>();
  return puzzle && puzzle->Data() != nullptr ? puzzle->Data()->ID() : std::string();
}

}  // namespace Quarnel::Pellion::Hud
