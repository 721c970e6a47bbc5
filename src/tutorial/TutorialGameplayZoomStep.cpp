/*
 * Shows the zoom bubble with its hand and, separately, brings in the zoom buttons once the camera
 * is unblocked. Applying a zoom or finishing the last segment leads to Complete, which saves the
 * tutorial as done and hides the step. The button reveal runs as a detached task with its own
 * flags, so it is not tied to how long the bubble stays up.
 */
#include "tutorial/TutorialGameplayZoomStep.h"

#include "core/Director.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/ZoomButton.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialMessage.h"
#include "tutorial/TutorialTexts.h"

#include "foundation/events/EventBusExtension.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

namespace {

TutorialSaveData* Save() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Tutorial() : nullptr;
}

}  // namespace

TutorialGameplayZoomStep::TutorialGameplayZoomStep()
    : TutorialGameplayMessageStep(TutorialTexts::Zoom.id, TutorialTexts::Zoom.english) {}

bool TutorialGameplayZoomStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (TutorialSaveData* save = Save()) save->TrackShow(TutorialType::Zoom);
  // The base step can be shown without a bubble, and then there is no hand to animate.
  if (TutorialMessage* message = Message()) {
    message->EnableHand();
    if (TutorialHand* hand = message->Hand()) hand->ZoomOut();
  }
  // isRevealing keeps a second showing from starting another wait while one is pending;
  // isInitialized stops further reveals until Reset is called.
  if (!isInitialized && !isRevealing)
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(RevealZoomButton()).Detach();
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleZoomAppliedEvent>(*bus, this,
                                                                   &TutorialGameplayZoomStep::Puzzle_OnZoomApplied);
  return true;
}

engine::Task<> TutorialGameplayZoomStep::RevealZoomButton() {
  const auto container = Director::Container();
  const auto camera = container ? container->GetService<IGameplayCameraController>() : nullptr;
  // isInitialized stays false here and when the camera has gone, so the next showing tries the
  // reveal again.
  if (!camera) co_return;
  isRevealing = true;
  co_await camera->WaitForUnblock(Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  isRevealing = false;
  // A camera that went with its level leaves the next level's buttons alone.
  if (const auto* object = dynamic_cast<const engine::Object*>(camera.get()); object != nullptr && !object->IsAlive())
    co_return;
  isInitialized = true;
  TutorialButtons::Reveal(ZoomButton());
}

void TutorialGameplayZoomStep::Complete() {
  if (TutorialSaveData* save = Save()) save->Complete(TutorialType::Zoom);
  TryHide();
}

void TutorialGameplayZoomStep::Puzzle_OnZoomApplied(const PuzzleZoomAppliedEvent& /*event*/) { Complete(); }

// Replaces the base behaviour of hiding on any segment. With 3 segments, indices 0 and 1 leave the
// tutorial up, and index 2 completes it because 2 + 1 equals the count. Without puzzle data
// nothing happens.
void TutorialGameplayZoomStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  const auto puzzle = Puzzle();
  const Pellion::Puzzle* data = puzzle ? puzzle->Data() : nullptr;
  if (data != nullptr && event.segmentIndex + 1 == data->SegmentsCount()) Complete();
}

bool TutorialGameplayZoomStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (const auto zoom = ZoomButton(); TutorialButtons::Exists(zoom)) zoom->ResetAnimations();
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleZoomAppliedEvent>(*bus, this,
                                                                     &TutorialGameplayZoomStep::Puzzle_OnZoomApplied);
  return true;
}

}  // namespace Quarnel::Pellion
