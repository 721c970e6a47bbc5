/*
 * Runs three undo tutorials: a plain one, a hard one that adds a dark layer and disables the zoom
 * and hint buttons, and a dynamic one that blocks the puzzle input for a limited time. Each
 * TryShow and TryHide calls its base first and stops when that returns false, so a refused call
 * changes nothing further. Bus handlers save completion and then call TryHide, which unsubscribes
 * them. The dynamic step's lock can be released by its timer or by hiding, whichever comes first.
 */
#include "tutorial/TutorialUndoSteps.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialMessage.h"
#include "tutorial/TutorialTexts.h"

#include "engine/async/Scheduler.h"
#include "foundation/events/EventBusExtension.h"
#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {

namespace {

using Foundation::EventBusExtension;

// The darkening layer of the hard tutorials, under the overlay; null when the content has none.
engine::Node* HardBackground() {
  const auto settings = Director::GlobalSettings();
  return settings ? TutorialGameplayMessageStep::InstantiateOnOverlay(settings->Content().hardTutorialBackground)
                  : nullptr;
}

}  // namespace

// --- undo ---

TutorialGameplayUndoStep::TutorialGameplayUndoStep()
    : TutorialHandStep(TutorialTexts::Undo.id, TutorialTexts::Undo.english, Gesture::Tap) {}

bool TutorialGameplayUndoStep::TryShow() {
  if (!TutorialHandStep::TryShow()) return false;
  TutorialSaveData* save = Save();
  if (save != nullptr) save->TrackShow(TutorialType::Undo);
  ShowHandOn(UndoButton());
  // Counted on each successful showing, separately from the TrackShow record above.
  if (save != nullptr) save->SetUndoTutorialImpressionsCount(save->UndoTutorialImpressionsCount() + 1);
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleConnectionRemovedEvent>(
        *bus, this, &TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved);
  return true;
}

void TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& /*event*/) {
  const auto puzzle = Puzzle();
  // With two wrong connections on the board, removing the first keeps the tutorial up and removing
  // the second completes it. A missing puzzle counts as having none left.
  if (puzzle && puzzle->ContainsIncorrectConnections()) return;
  if (TutorialSaveData* save = Save()) save->Complete(TutorialType::Undo);
  TryHide();
}

// Deliberately empty: a finished segment does not end this step, which waits for the wrong
// connections to go.
void TutorialGameplayUndoStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& /*event*/) {}

bool TutorialGameplayUndoStep::TryHide() {
  if (!TutorialHandStep::TryHide()) return false;
  HideHand();
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleConnectionRemovedEvent>(
        *bus, this, &TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved);
  return true;
}

// --- hard undo ---

bool TutorialGameplayHardUndoStep::TryShow() {
  if (!TutorialGameplayUndoStep::TryShow()) return false;
  background = HardBackground();
  const auto undo = UndoButton();
  TutorialButtons::Reveal(undo);
  const auto overlay = GameplayOverlay();
  engine::Node* root = overlay && overlay->IsAlive() ? &overlay->GetNode() : nullptr;
  // Each call goes over the one before: first the dark layer, then the undo button, then the
  // bubble and the hand. The layer raised last would cover them all.
  TutorialButtons::BringToFront(background.TryGet(), root);
  lifted.Lift(undo, root);
  TutorialButtons::BringToFront(Message() != nullptr ? &Message()->GetNode() : nullptr, root);
  TutorialButtons::BringToFront(Hand() != nullptr ? &Hand()->GetNode() : nullptr, root);
  TutorialButtons::SetInteractable(ZoomButton(), false);
  TutorialButtons::SetInteractable(HintButton(), false);
  return true;
}

bool TutorialGameplayHardUndoStep::TryHide() {
  if (!TutorialGameplayUndoStep::TryHide()) return false;
  engine::Destroy(background);
  background = nullptr;
  // Returns the button that TryShow lifted over the dark layer; the two buttons disabled there are
  // enabled again below.
  lifted.Restore();
  TutorialButtons::SetInteractable(ZoomButton(), true);
  TutorialButtons::SetInteractable(HintButton(), true);
  return true;
}

// --- dynamic undo ---

TutorialDynamicUndoStep::TutorialDynamicUndoStep()
    : TutorialHandStep(TutorialTexts::DynamicUndo.id, TutorialTexts::DynamicUndo.english, Gesture::Tap) {}

bool TutorialDynamicUndoStep::TryShow() {
  if (!TutorialHandStep::TryShow()) return false;
  if (TutorialSaveData* save = Save()) save->TrackShow(TutorialType::DynamicUndo);
  TutorialButtons::SetInteractable(HintButton(), false);
  TutorialButtons::SetInteractable(ZoomButton(), false);
  const auto input = Input();
  // The blocked input is remembered so that Unlock releases the same object, even if Input()
  // returns another one by then. The reference stays null when there is no input to block.
  blockedInput_ = TutorialButtons::Exists(input) ? input.get() : nullptr;
  if (PuzzleInput* blocked = blockedInput_.TryGet()) blocked->RequestBlock();
  isHardTimerComplete = false;
  // The raised counter gives this showing its own number, which the timer carries along. The timer
  // is detached, so TryShow returns without waiting, and its exceptions go to the engine's log.
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(HardTimer(++showing_)).Detach();
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleUndoPerformedEvent>(*bus, this,
                                                                     &TutorialDynamicUndoStep::Puzzle_OnUndoPerformed);
  ShowHandOn(UndoButton());
  return true;
}

engine::Task<> TutorialDynamicUndoStep::HardTimer(std::uint64_t showing) {
  co_await engine::DelayMilliseconds(LockMilliseconds);
  // A delay whose showing already ended changes nothing.
  if (showing != showing_ || State() != TutorialStepState::Shown) co_return;
  // The end of the lock takes away the hand but not the step: the bubble stays, and the bus
  // subscription still waits for an undo.
  HideHand();
  Unlock();
}

void TutorialDynamicUndoStep::Unlock() {
  TutorialButtons::SetInteractable(HintButton(), true);
  TutorialButtons::SetInteractable(ZoomButton(), true);
  if (PuzzleInput* blocked = blockedInput_.TryGet()) blocked->RequestUnblock();
  // Cleared so that one RequestBlock is answered by one RequestUnblock.
  blockedInput_ = nullptr;
  isHardTimerComplete = true;
}

void TutorialDynamicUndoStep::Puzzle_OnUndoPerformed(const PuzzleUndoPerformedEvent& /*event*/) {
  if (TutorialSaveData* save = Save()) save->Complete(TutorialType::DynamicUndo);
  TryHide();
}

bool TutorialDynamicUndoStep::TryHide() {
  if (!TutorialHandStep::TryHide()) return false;
  // Hidden before the time is up, the step must release the lock itself, or the input and both
  // buttons would stay blocked. After the timer has run, the hand is already hiding and the lock
  // gone, so both calls are skipped.
  if (!isHardTimerComplete) {
    HideHand();
    Unlock();
  }
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleUndoPerformedEvent>(
        *bus, this, &TutorialDynamicUndoStep::Puzzle_OnUndoPerformed);
  return true;
}

}  // namespace Quarnel::Pellion
