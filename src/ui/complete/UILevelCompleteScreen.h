#pragma once
// The screen that follows a finished level: it records the completion and leads on.
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/scene/Object.h"
#include "utils/ui/UIScreen.h"

#include <memory>

namespace Quarnel::Pellion {

class IGameplayCameraController;
class PuzzleController;

class UILevelCompleteScreen : public Foundation::UI::UIScreen {
 public:
  virtual void Show(engine::Ref<PuzzleController> puzzle, std::shared_ptr<IGameplayCameraController> camera,
                    std::shared_ptr<const LevelPreset> preset, LevelType type);

 private:
  engine::Ref<PuzzleController> puzzle_;
  std::shared_ptr<IGameplayCameraController> camera_;
  std::shared_ptr<const LevelPreset> preset_;
  LevelType type_ = LevelType::Default;
};

}  // namespace Quarnel::Pellion
