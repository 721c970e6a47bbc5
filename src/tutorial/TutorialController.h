#pragma once
// The one tutorial controller of a run (Director::Tutorial). Its state queries keep nothing: each reads
// the saved tutorial counters and the content catalogue at the moment it is asked.
//
// It also follows the levels on the director's bus: the first level's onboarding steps segment by
// segment, the zoom or hint tutorial when a level starts, the undo, double-tap or dynamic-undo tutorial
// (interrupting whatever step is shown, which comes back afterwards) when a wrong line is drawn or the
// board is stuck, the completion of the onboarding and collection tutorials, and the onboarding funnel.
#include "tutorial/ITutorialStep.h"

#include "gameplay/model/PuzzleEvents.h"

#include "engine/async/Task.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Foundation {
class IEventBus;
}

namespace Quarnel::Pellion {

class LevelPreset;
class PuzzleController;
class TutorialGameplayZoomStep;
struct LevelCompleteNextButtonClickedEvent;

class TutorialController {
 public:
  static constexpr const char* HighlightColor = "#FF7526";

  // Subscribes the handlers below on the director's bus, for the rest of the run.
  TutorialController();
  // Its listeners are plain: a bus that outlives the controller must not call it.
  ~TutorialController();
  TutorialController(const TutorialController&) = delete;
  TutorialController& operator=(const TutorialController&) = delete;

  // Onboarding and the collection tutorial both complete.
  bool IsMainTutorialComplete() const;
  // Onboarding never completed: the game starts in the first level.
  bool IsOnboardingRequired() const;
  // The level's text hint may show once onboarding is complete.
  bool IsTextHintAvailable() const;

  // The tutorial preset of the progression's first level; null when there is no first level.
  std::shared_ptr<const LevelPreset> GetOnboardingLevelPreset() const;
  // The first tutorial level with this id, else the catalogue's own preset for it (null when none).
  std::shared_ptr<const LevelPreset> GetTutorialLevelPreset(const std::string& id) const;
  // 0 for the progression's first level, -1 for a level outside the progression.
  int GetTutorialLevelIndex(const std::string& id) const;
  // The first level while onboarding is not complete: it is played with its tutorial preset.
  bool IsTutorialLevelAvailable(const std::string& id) const;

  // The steps of the run: made on first use, kept (with their counters) until the run ends.
  static std::shared_ptr<ITutorialStep> UndoStep();
  static std::shared_ptr<ITutorialStep> HardUndoStep();
  static std::shared_ptr<ITutorialStep> DynamicUndoStep();
  static std::shared_ptr<ITutorialStep> DynamicDoubleTapStep();
  static std::shared_ptr<ITutorialStep> HintStep();
  static std::shared_ptr<ITutorialStep> HardHintStep();
  static std::shared_ptr<TutorialGameplayZoomStep> ZoomStep();
  // Per tutorial level, its onboarding steps by segment index.
  static const std::vector<std::vector<std::shared_ptr<ITutorialStep>>>& LevelsSteps();

  // The step last put on screen (shown or already hidden), or null.
  const std::shared_ptr<ITutorialStep>& CurrentStep() const { return currentStep; }
  // The puzzle the current assist step was shown for, or null.
  PuzzleController* AssociatedPuzzle() const;

  void Puzzle_OnSegmentOpened(const PuzzleSegmentOpenedEvent& event);
  void Puzzle_OnComplete(const PuzzleCompleteEvent& event);
  void Puzzle_OnDestroyed(const PuzzleDestroyedEvent& event);
  void Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& event);
  void Puzzle_OnStarted(const PuzzleStartedEvent& event);
  void LevelComplete_OnNextClicked(const LevelCompleteNextButtonClickedEvent& event);

 private:
  engine::Task<> ShowOnboardingStep(int index);
  engine::Task<> ShowStartStep(engine::Ref<PuzzleController> puzzle);
  engine::Task<> ShowAssistStep(PuzzleConnection connection);
  engine::Task<> InterruptAndRun(std::shared_ptr<ITutorialStep> step);

  std::weak_ptr<Foundation::IEventBus> bus_;
  engine::Ref<PuzzleController> associatedPuzzle;
  const PuzzleController* associatedPuzzleId = nullptr;
  std::shared_ptr<ITutorialStep> currentStep;
  std::shared_ptr<ITutorialStep> interruptedStep;
};

}  // namespace Quarnel::Pellion
