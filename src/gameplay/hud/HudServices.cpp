#include "gameplay/hud/HudServices.h"

#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "gameplay/controller/PuzzleController.h"

namespace Quarnel::Pellion::Hud {

std::string RunningLevelId() {
  if (const auto playgrounds = Director::Playgrounds()) {
    if (const auto level = playgrounds->GetCurrentPlayground<GameplayPlayground>(); level && level->LevelPreset())
      return level->LevelPreset()->ID();
  }
  // A level played outside the playgrounds (a tool, a test) is known by its puzzle, built from the same
  // preset.
  const auto puzzle = Find<PuzzleController>();
  return puzzle && puzzle->Data() != nullptr ? puzzle->Data()->ID() : std::string();
}

}  // namespace Quarnel::Pellion::Hud
