/*
 * Keeps the shown or hidden state on which the in-level steps build. A change of state also
 * subscribes or unsubscribes the segment handler, so a hidden step does not react to the puzzle.
 * Derived steps call these methods first and go on only when they return true.
 */
#include "tutorial/TutorialGameplayStep.h"

#include "core/Director.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/PuzzleHintLabel.h"
#include "gameplay/hud/ReturnButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "engine/async/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/services/IServiceContainer.h"

namespace Quarnel::Pellion {

namespace {

template <class T>
std::shared_ptr<T> Service() {
  const auto container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

}  // namespace

bool TutorialGameplayStep::TryShow() {
  // A repeated call stops here, so the segment handler is subscribed once per showing.
  if (state_ == TutorialStepState::Shown) return false;
  state_ = TutorialStepState::Shown;
  // The handler is virtual, so a step that overrides it gets the event through this same
  // subscription.
  if (const auto bus = Director::EventBus())
    Foundation::EventBusExtension::SubscribeAssignable<PuzzleSegmentCompleteEvent>(
        *bus, this, &TutorialGameplayStep::Puzzle_OnSegmentComplete);
  return true;
}

bool TutorialGameplayStep::TryHide() {
  if (state_ == TutorialStepState::Hidden) return false;
  state_ = TutorialStepState::Hidden;
  if (const auto bus = Director::EventBus())
    Foundation::EventBusExtension::UnsubscribeAssignable<PuzzleSegmentCompleteEvent>(
        *bus, this, &TutorialGameplayStep::Puzzle_OnSegmentComplete);
  return true;
}

engine::Task<> TutorialGameplayStep::WaitForHide() {
  while (state_ != TutorialStepState::Hidden) co_await engine::NextFrame();
}

// TryHide is virtual as well: the whole teardown of the derived step runs, not just the change of
// state above.
void TutorialGameplayStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& /*event*/) { TryHide(); }

std::shared_ptr<UndoButton> TutorialGameplayStep::UndoButton() { return Service<Pellion::UndoButton>(); }
std::shared_ptr<HintButton> TutorialGameplayStep::HintButton() { return Service<Pellion::HintButton>(); }
std::shared_ptr<ZoomButton> TutorialGameplayStep::ZoomButton() { return Service<Pellion::ZoomButton>(); }
std::shared_ptr<PuzzleInput> TutorialGameplayStep::Input() { return Service<PuzzleInput>(); }
std::shared_ptr<ReturnButton> TutorialGameplayStep::ReturnButton() { return Service<Pellion::ReturnButton>(); }
std::shared_ptr<PuzzleHintLabel> TutorialGameplayStep::HintLabel() { return Service<PuzzleHintLabel>(); }

}  // namespace Quarnel::Pellion
