#include "ui/complete/UILevelCompleteScreen.h"

#include "gameplay/controller/PuzzleController.h"

namespace Quarnel::Pellion {

void UILevelCompleteScreen::Show(engine::Ref<PuzzleController> puzzle,
                                 std::shared_ptr<IGameplayCameraController> camera,
                                 std::shared_ptr<const LevelPreset> preset, LevelType type) {
  puzzle_ = std::move(puzzle);
  camera_ = std::move(camera);
  preset_ = std::move(preset);
  type_ = type;
  ShowInternal();
}

}  // namespace Quarnel::Pellion
