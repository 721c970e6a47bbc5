/*
 * Runs the two hint tutorials as a chain of overrides: each TryShow and TryHide calls its base
 * first and goes on only when that returns true, so setup and teardown stay paired. Showing
 * disables the zoom and undo buttons, subscribes to the event bus and puts a hand on the hint
 * button; hiding reverses this. The handlers end a step through the virtual TryHide, so the hard
 * form's own teardown also runs when the inherited hint handler fires.
 */
#include "tutorial/TutorialHintSteps.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialMessage.h"
#include "tutorial/TutorialTexts.h"

#include "foundation/events/EventBusExtension.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

TutorialGameplayHintStep::TutorialGameplayHintStep()
    : TutorialHandStep(TutorialTexts::Hint.id, TutorialTexts::Hint.english, Gesture::Tap) {}

// Indices start at 0: of 5 segments, index 4 is the last, as 4 + 1 == 5. Without a puzzle or its
// data no segment counts as the last.
bool TutorialGameplayHintStep::IsLastSegment(int segmentIndex) {
  const auto puzzle = Puzzle();
  const Pellion::Puzzle* data = puzzle ? puzzle->Data() : nullptr;
  return data != nullptr && segmentIndex + 1 == data->SegmentsCount();
}

bool TutorialGameplayHintStep::TryShow() {
  if (!TutorialHandStep::TryShow()) return false;
  if (TutorialSaveData* save = Save()) save->TrackShow(TutorialType::Hint);
  const auto hint = HintButton();
  TutorialButtons::Reveal(hint);
  TutorialButtons::SetInteractable(ZoomButton(), false);
  TutorialButtons::SetInteractable(UndoButton(), false);
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleHintAppliedEvent>(*bus, this,
                                                                   &TutorialGameplayHintStep::Puzzle_OnHintApplied);
  ShowHandOn(hint);
  return true;
}

void TutorialGameplayHintStep::Puzzle_OnHintApplied(const PuzzleHintAppliedEvent& /*event*/) {
  if (TutorialSaveData* save = Save()) save->Complete(TutorialType::Hint);
  TryHide();
}

void TutorialGameplayHintStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  if (IsLastSegment(event.segmentIndex)) TryHide();
}

bool TutorialGameplayHintStep::TryHide() {
  if (!TutorialHandStep::TryHide()) return false;
  TutorialButtons::SetInteractable(ZoomButton(), true);
  TutorialButtons::SetInteractable(UndoButton(), true);
  // This only starts the hide animation; Hand_OnHidden destroys the hand once that ends.
  HideHand();
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleHintAppliedEvent>(*bus, this,
                                                                     &TutorialGameplayHintStep::Puzzle_OnHintApplied);
  return true;
}

bool TutorialGameplayHardHintStep::TryShow() {
  if (!TutorialGameplayHintStep::TryShow()) return false;
  const auto settings = Director::GlobalSettings();
  background = settings ? InstantiateOnOverlay(settings->Content().hardTutorialBackground) : nullptr;
  const auto overlay = GameplayOverlay();
  engine::Node* root = overlay && overlay->IsAlive() ? &overlay->GetNode() : nullptr;
  // The order matters: the dark layer comes to the front first, then the button, the bubble and
  // the hand, so that these stand over it. Lifting the button before the layer would leave it
  // darkened.
  TutorialButtons::BringToFront(background.TryGet(), root);
  const auto hint = HintButton();
  lifted.Lift(hint, root);
  // The dark layer holds the board until a hint is used; when a tap can bring none (no hint left, and
  // no network or no video), it lets go, and the tutorial stays due.
  if (TutorialButtons::Exists(hint)) {
    hint->OnHintUnavailable.Connect(this, &TutorialGameplayHardHintStep::Hint_OnUnavailable);
    // Kept so that TryHide disconnects from this very button, or skips the disconnect when the
    // button is gone by then.
    hintButton = hint.get();
  }
  TutorialButtons::BringToFront(Message() != nullptr ? &Message()->GetNode() : nullptr, root);
  TutorialButtons::BringToFront(Hand() != nullptr ? &Hand()->GetNode() : nullptr, root);
  return true;
}

void TutorialGameplayHardHintStep::Hint_OnUnavailable() { TryHide(); }

void TutorialGameplayHardHintStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  if (!IsLastSegment(event.segmentIndex)) return;
  if (TutorialSaveData* save = Save()) save->Complete(TutorialType::Hint);
  TryHide();
}

bool TutorialGameplayHardHintStep::TryHide() {
  if (!TutorialGameplayHintStep::TryHide()) return false;
  // The layer belongs to one showing: the next TryShow instantiates a new one, and Background()
  // gives null in between.
  engine::Destroy(background);
  background = nullptr;
  lifted.Restore();
  if (auto* hint = hintButton.TryGet())
    hint->OnHintUnavailable.Disconnect(this, &TutorialGameplayHardHintStep::Hint_OnUnavailable);
  hintButton = nullptr;
  return true;
}

}  // namespace Quarnel::Pellion
