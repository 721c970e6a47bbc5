#pragma once
// The undo tutorials: a hand taps the undo button until the wrong lines are gone (the hard form also
// darkens everything but the button), or, in the dynamic form, until an undo is made, with the board
// locked for its first seconds.
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialHandStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/async/Task.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace Quarnel::Pellion {

class PuzzleInput;

class TutorialGameplayUndoStep : public TutorialHandStep {
 public:
  TutorialGameplayUndoStep();
  bool TryShow() override;
  bool TryHide() override;
  // Segment completions do not end it.
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) override;

 private:
  void Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& event);
};

class TutorialGameplayHardUndoStep final : public TutorialGameplayUndoStep {
 public:
  bool TryShow() override;
  bool TryHide() override;
  engine::Node* Background() const { return background.TryGet(); }

 private:
  engine::Ref<engine::Node> background;
  LiftedButton lifted;
};

class TutorialDynamicUndoStep final : public TutorialHandStep {
 public:
  static constexpr long long LockMilliseconds = 3000;

  TutorialDynamicUndoStep();
  bool TryShow() override;
  bool TryHide() override;
  bool IsHardTimerComplete() const { return isHardTimerComplete; }

 private:
  engine::Task<> HardTimer(std::uint64_t showing);
  void Unlock();
  void Puzzle_OnUndoPerformed(const PuzzleUndoPerformedEvent& event);

  bool isHardTimerComplete = true;
  std::uint64_t showing_ = 0;
  engine::Ref<PuzzleInput> blockedInput_;
};

}  // namespace Quarnel::Pellion
