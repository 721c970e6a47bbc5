#pragma once
// The double-tap tutorial: a hand double-taps the star with the most wrong lines, under a small
// "DOUBLE TAP" bubble, and moves on to the next such star until no wrong line is left.
#include "tutorial/TutorialHandStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/scene/Object.h"

namespace Quarnel::Pellion {

class PuzzleVertexView;
class TutorialMessage;

class TutorialDynamicDoubleTapStep final : public TutorialHandStep {
 public:
  static constexpr float AdditionalMessageWidth = 310;
  static constexpr float AdditionalMessageHeight = 160;

  TutorialDynamicDoubleTapStep();
  bool TryShow() override;
  bool TryHide() override;
  PuzzleVertexView* TargetVertex() const;
  TutorialMessage* AdditionalMessage() const;

 private:
  void ShowAdditionalMessage();
  void Follow(PuzzleVertexView* vertex);
  void AdditionalMessage_OnHidden();
  void Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& event);

  engine::Ref<PuzzleVertexView> targetVertex_;
  engine::Ref<TutorialMessage> additionalMessage_;
};

}  // namespace Quarnel::Pellion
