#pragma once
// The hint tutorials: the hint button comes in and a hand taps it until a hint is used; the hard form
// darkens everything but the button.
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialHandStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Object.h"

namespace Quarnel::Pellion {

class HintButton;

class TutorialGameplayHintStep : public TutorialHandStep {
 public:
  TutorialGameplayHintStep();
  bool TryShow() override;
  bool TryHide() override;
  // Only the picture's last segment ends it, and it stays due for the next level.
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) override;

 protected:
  static bool IsLastSegment(int segmentIndex);

 private:
  void Puzzle_OnHintApplied(const PuzzleHintAppliedEvent& event);
};

class TutorialGameplayHardHintStep final : public TutorialGameplayHintStep {
 public:
  bool TryShow() override;
  bool TryHide() override;
  // The last segment completes the hint tutorial as it ends it.
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) override;
  engine::Node* Background() const { return background.TryGet(); }

 private:
  void Hint_OnUnavailable();

  engine::Ref<engine::Node> background;
  LiftedButton lifted;
  engine::Ref<Pellion::HintButton> hintButton;
};

}  // namespace Quarnel::Pellion
