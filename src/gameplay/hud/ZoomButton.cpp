/*
 * Both buttons lead to ApplyZoom with the same step and opposite signs, so a zoomDelta of 1 gives
 * 1 and -1. The controller, camera and event bus are looked up anew on each press, and none is
 * required. Show, ResetAnimations and Highlight only fire triggers on one shared animator.
 */
#include "gameplay/hud/ZoomButton.h"

#include "gameplay/hud/HudServices.h"

#include "foundation/events/IEventBus.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Quarnel::Pellion {

engine::Animator* ZoomButton::Animator() {
  if (animator.TryGet() == nullptr) animator = GetNode().GetComponent<engine::Animator>();
  return animator.TryGet();
}

void ZoomButton::Awake() { Hud::Register<ZoomButton>(*this); }
void ZoomButton::OnDestroy() { Hud::Unregister(*this); }

void ZoomButton::OnEnable() {
  // Each button is wired separately, so one that is not set leaves the other working. OnDisable
  // mirrors these connections, which keeps a re-enabled component from handling a press twice.
  if (auto* b = increaseButton.TryGet()) b->OnClick.Connect(this, &ZoomButton::OnIncrease);
  if (auto* b = decreaseButton.TryGet()) b->OnClick.Connect(this, &ZoomButton::OnDecrease);
}

void ZoomButton::OnDisable() {
  if (auto* b = increaseButton.TryGet()) b->OnClick.Disconnect(this, &ZoomButton::OnIncrease);
  if (auto* b = decreaseButton.TryGet()) b->OnClick.Disconnect(this, &ZoomButton::OnDecrease);
}

void ZoomButton::Trigger(const char* name) {
  // Without an animator the trigger is dropped, not kept for later.
  if (auto* a = Animator()) a->SetTrigger(name);
}

void ZoomButton::Show() { Trigger("Show"); }
void ZoomButton::ResetAnimations() { Trigger("Default"); }
void ZoomButton::Highlight() { Trigger("Highlight"); }

bool ZoomButton::IsInteractable() const {
  const auto* in = increaseButton.TryGet();
  const auto* out = decreaseButton.TryGet();
  // A missing button makes this false, even after SetIsInteractable(true) has enabled the other
  // one.
  return in != nullptr && out != nullptr && in->Interactable() && out->Interactable();
}

void ZoomButton::SetIsInteractable(bool value) {
  if (auto* b = increaseButton.TryGet()) b->SetInteractable(value);
  if (auto* b = decreaseButton.TryGet()) b->SetInteractable(value);
}

void ZoomButton::ApplyZoom(float delta) {
  // The three steps are independent: a missing controller skips the count, but the camera still
  // moves and the event still goes out.
  if (const auto puzzle = Hud::Find<PuzzleController>(); puzzle && puzzle->Data() != nullptr)
    puzzle->Data()->IncreaseLevelTotalZoomsButton();
  if (const auto camera = Hud::Find<IGameplayCameraController>()) camera->OffsetZoom(delta);
  // The event carries the requested step, not the change that the camera made.
  if (const auto bus = Director::EventBus()) bus->Publish(PuzzleZoomAppliedEvent{delta});
}

}  // namespace Quarnel::Pellion
