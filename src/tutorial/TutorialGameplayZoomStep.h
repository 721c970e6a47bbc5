#pragma once
// The zoom tutorial: the bubble's own small hand pinches, and the zoom buttons come in once the camera
// has finished centring. Any zoom ends it.
#include "tutorial/TutorialGameplayMessageStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace Quarnel::Pellion {

class TutorialGameplayZoomStep final : public TutorialGameplayMessageStep {
 public:
  // Kept from the tuning of the first version; nothing reads it.
  static constexpr float InitialZoomOffset = 2.0F;

  TutorialGameplayZoomStep();
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) override;
  // Lets the zoom buttons come in once more, at the next showing.
  void Reset() { isInitialized = false; }
  bool IsInitialized() const { return isInitialized; }

 private:
  engine::Task<> RevealZoomButton();
  void Puzzle_OnZoomApplied(const PuzzleZoomAppliedEvent& event);
  void Complete();

  bool isInitialized = false;
  bool isRevealing = false;
};

}  // namespace Quarnel::Pellion
