#pragma once
// The HUD over the board: the level's progress bar and text hint, and the hint, undo, zoom and return
// buttons below it. It follows its own level's puzzle: the bar fills as triangles complete, flashes at
// each segment, and once the picture is complete the overlay takes no more touches.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class HintButton;
class LevelPreset;
class LevelProgressBarComponent;
class PuzzleController;
class PuzzleHintLabel;
struct PuzzleCompleteEvent;
struct PuzzleSegmentCompleteEvent;
struct PuzzleTriangleCompleteEvent;

class GameplayOverlay final : public engine::Component {
 public:
  // Editor-set fields. `raycaster` stops the overlay's touches when the picture is complete.
  engine::Ref<engine::ui::Label> debugIDLabel;
  engine::Ref<engine::ui::CanvasGroup> raycaster;
  engine::Ref<Pellion::HintButton> hintButton;
  engine::Ref<PuzzleHintLabel> hintLabel;
  engine::Ref<Pellion::LevelProgressBarComponent> progressBarComponent;

  // The field, or the first such component among the children (found once and kept).
  Pellion::HintButton* HintButton();
  PuzzleHintLabel* HintLabel();
  // Inactive children included.
  Pellion::LevelProgressBarComponent* LevelProgressBarComponent();

  // Called once the level's puzzle has started: from then on the overlay follows that puzzle.
  void Initialize(const std::shared_ptr<const LevelPreset>& preset);
  // (T - R) / T over the preset's triangles; 0 without a puzzle.
  float Progress() const;

  void OnTriangleComplete(const PuzzleTriangleCompleteEvent& event);
  void OnSegmentComplete(const PuzzleSegmentCompleteEvent& event);
  void OnPuzzleComplete(const PuzzleCompleteEvent& event);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplySafeArea();
  bool IsOwnPuzzle(const void* sender) const;

  engine::Ref<PuzzleController> puzzle_;
};

}  // namespace Quarnel::Pellion
