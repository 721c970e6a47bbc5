#pragma once
// The playground of one level: its scene holds the puzzle controller, the board, the camera, the input
// and the overlay; loading wires them, starts the puzzle and, when the puzzle ends, opens the
// level-complete screen.
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/scene/Signal.h"
#include "flow/Playground.h"
#include "foundation/utils/EngineCancellationTokenSource.h"

#include <memory>
#include <optional>

namespace Quarnel::Pellion {

class GameplayOverlay;
class HintsController;
class InactivityHandler;
class PuzzleController;
struct PuzzleCompleteEvent;

enum class GameplayState { None = 0, Active = 1, Waiting = 2, Lost = 3, Won = 4 };

class GameplayPlayground final : public Playground {
 public:
  static constexpr const char* Name = "Gameplay";

  GameplayPlayground(std::shared_ptr<const Pellion::LevelPreset> preset, Pellion::LevelType type);
  ~GameplayPlayground() override;
  GameplayPlayground(const GameplayPlayground&) = delete;
  GameplayPlayground& operator=(const GameplayPlayground&) = delete;

  const std::shared_ptr<const Pellion::LevelPreset>& LevelPreset() const { return levelPreset_; }
  Pellion::LevelType GetLevelType() const { return levelType_; }
  // Bounds the work that belongs to this level; cancelled when the level's objects are unloaded. Null
  // after that.
  Foundation::Utils::EngineCancellationTokenSource* CancellationSource() const { return cancellationSource_.get(); }
  PuzzleController* Puzzle() const;
  GameplayOverlay* Overlay() const;

  GameplayState State() const { return state_; }
  void SetState(GameplayState value);
  engine::Signal<GameplayState>& OnStateChanged() { return onStateChanged_; }

  void Puzzle_OnComplete(const PuzzleCompleteEvent& event);

 protected:
  engine::Task<bool> LoadAdditionalObjects(engine::CancellationToken token) override;
  engine::Task<bool> UnloadAdditionalObjects(engine::CancellationToken token) override;

 private:
  void ShowLevelComplete(const std::string& variant);

  std::shared_ptr<const Pellion::LevelPreset> levelPreset_;
  Pellion::LevelType levelType_;
  std::unique_ptr<Foundation::Utils::EngineCancellationTokenSource> cancellationSource_;
  engine::Ref<PuzzleController> puzzle_;
  engine::Ref<GameplayOverlay> overlay_;
  std::shared_ptr<HintsController> _hintsController;
  std::shared_ptr<InactivityHandler> _inactivityHandler;
  GameplayState state_ = GameplayState::None;
  engine::Signal<GameplayState> onStateChanged_;
  bool subscribed_ = false;
};

}  // namespace Quarnel::Pellion
