/*
 * Forwards presses to the puzzle controller found through Hud and answers with sound and haptics
 * according to the result. The animator and button are looked up on this node when first needed,
 * and the click handler is connected only while the component is enabled.
 */
#include "gameplay/hud/UndoButton.h"

#include "gameplay/hud/HudServices.h"

#include "core/SoundKeys.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "gameplay/controller/PuzzleController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Quarnel::Pellion {

engine::Animator* UndoButton::Animator() {
  // The lookup is repeated on later calls for as long as the Ref yields nothing, so callers must
  // still check for null.
  if (animator.TryGet() == nullptr) animator = GetNode().GetComponent<engine::Animator>();
  return animator.TryGet();
}

engine::ui::Button* UndoButton::Button() {
  if (button.TryGet() == nullptr) button = GetNode().GetComponent<engine::ui::Button>();
  return button.TryGet();
}

void UndoButton::Awake() { Hud::Register<UndoButton>(*this); }
void UndoButton::OnDestroy() { Hud::Unregister(*this); }

void UndoButton::OnEnable() {
  if (auto* b = Button()) b->OnClick.Connect(this, &UndoButton::OnClick);
}

void UndoButton::OnDisable() {
  if (auto* b = button.TryGet()) b->OnClick.Disconnect(this, &UndoButton::OnClick);
}

void UndoButton::Show() {
  if (auto* a = Animator()) a->SetTrigger("Show");
}

bool UndoButton::IsInteractable() {
  auto* b = Button();
  // A missing button counts as not interactable.
  return b != nullptr && b->Interactable();
}

void UndoButton::SetIsInteractable(bool value) {
  if (auto* b = Button()) b->SetInteractable(value);
}

void UndoButton::OnClick() {
  const auto puzzle = Hud::Find<PuzzleController>();
  // TryUndo both performs the step and reports whether it did, so it must be called just once per
  // press. A missing controller gets the same answer as a refused undo.
  if (puzzle && puzzle->TryUndo()) {
    if (const auto sounds = Director::Sounds()) sounds->PlaySound(SoundKeys::Click);
    VibrationManager::Play(VibrationType::Light);
  } else {
    VibrationManager::Play(VibrationType::Heavy);
  }
}

}  // namespace Quarnel::Pellion
