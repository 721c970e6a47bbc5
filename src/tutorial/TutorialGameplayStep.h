#pragma once
// The base of the in-level steps: shown and hidden, it hides when any segment of the puzzle is completed
// (unless a step says otherwise), and it reaches the level's buttons and input through the director's
// container at every use (null when nothing is registered).
//
// Steps are made once a run and reused for every level: whatever a step shows is built anew at each
// showing, and its counters carry over.
#include "tutorial/ITutorialStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Object.h"

#include <memory>

namespace Quarnel::Pellion {

class HintButton;
class UndoButton;
class ZoomButton;
class ReturnButton;
class PuzzleInput;
class PuzzleHintLabel;

class TutorialGameplayStep : public engine::Object, public ITutorialStep {
 public:
  TutorialStepState State() const override { return state_; }
  bool TryShow() override;
  bool TryHide() override;
  engine::Task<> WaitForHide() override;
  virtual void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event);

  static std::shared_ptr<Pellion::UndoButton> UndoButton();
  static std::shared_ptr<Pellion::HintButton> HintButton();
  static std::shared_ptr<Pellion::ZoomButton> ZoomButton();
  static std::shared_ptr<PuzzleInput> Input();
  static std::shared_ptr<Pellion::ReturnButton> ReturnButton();
  static std::shared_ptr<PuzzleHintLabel> HintLabel();

 private:
  TutorialStepState state_ = TutorialStepState::Hidden;
};

}  // namespace Quarnel::Pellion
