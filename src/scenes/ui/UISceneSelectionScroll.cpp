/*
 * Builds the row of scene buttons and keeps one of them selected. Populate creates the buttons
 * with their saved states, and Open moves them to the states worked out from current progress;
 * each finished change comes back through ButtonStateUpdated and is saved. A tap only raises
 * OnSceneSelected: the selection itself changes when the owner calls SelectDescriptor. Descriptors
 * are compared by pointer, so callers must pass the shared object that the button was made with,
 * not an equal copy.
 */
#include "scenes/ui/UISceneSelectionScroll.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"
#include "save/InventoryManager.h"

namespace Quarnel::Pellion::Scenes::UI {
namespace {

// Cancelled transitions end the wait quietly; Open then checks its token before it clears the
// flag.
engine::Task<> AwaitAll(std::vector<engine::Task<>> tasks) {
  try {
    co_await engine::WhenAll(std::move(tasks));
  } catch (const engine::CancelledError&) {
  }
}

}  // namespace

UISceneSelectionScroll::Descriptor UISceneSelectionScroll::SelectedDescriptor() const {
  const auto* selected = _selectedButton.TryGet();
  return selected != nullptr ? selected->SceneDescriptor() : nullptr;
}

bool UISceneSelectionScroll::IsInteractable() const {
  const auto* group = _canvasGroup.TryGet();
  // Without a canvas group there is nothing to block input, so the row counts as interactable.
  return group == nullptr || group->Interactable();
}

void UISceneSelectionScroll::SetInteractable(bool value) {
  if (auto* group = _canvasGroup.TryGet()) {
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
  }
}

void UISceneSelectionScroll::Populate() {
  if (_isPopulated) return;
  // Both SelectDescriptor and Open call this, in either order; the flag keeps the buttons and
  // their connections from being made twice.
  _isPopulated = true;
  const auto content = Director::Content();
  const auto inventory = Director::Inventory();
  auto* scroll = _scroll.TryGet();
  // The buttons go under the scroll's content, or under this node when there is no scroll or it
  // has no content.
  engine::Node* parent = scroll != nullptr && scroll->Content() != nullptr ? &scroll->Content()->GetNode() : &GetNode();
  if (!content || !_buttonTemplate.IsValid()) return;
  for (const auto& descriptor : content->DioramaDescriptors()) {
    auto* button = _buttonTemplate.Instantiate<UISceneSelectionButton>(parent);
    if (button == nullptr) continue;
    button->GetNode().SetName("Scene " + descriptor->ID());
    const auto saved =
        inventory ? inventory->Scenes().GetSelectionButtonState(descriptor->ID()) : SceneSelectionButtonState::Locked;
    // The saved state, not the actual one, is shown first, so that Open has a change left to
    // animate.
    button->Initialize(descriptor, saved);
    button->OnSelected.Connect(this, &UISceneSelectionScroll::ButtonSelected);
    button->OnStateUpdated.Connect(this, &UISceneSelectionScroll::ButtonStateUpdated);
    _buttons.emplace_back(button);
  }
}

void UISceneSelectionScroll::SelectDescriptor(const Descriptor& descriptor) {
  Populate();
  if (auto* selected = _selectedButton.TryGet()) selected->Deselect();
  // Cleared before the search: a descriptor that no button holds leaves nothing selected.
  _selectedButton = nullptr;
  for (const auto& ref : _buttons) {
    auto* button = ref.TryGet();
    if (button == nullptr || button->SceneDescriptor() != descriptor) continue;
    _selectedButton = ref;
    button->TrySelect();  // stays the selected one even when its scene is locked
    break;
  }
  // The old and the new button have changed scale, so the row is marked for a new layout.
  if (auto* rect = _rectTransform.TryGet()) engine::ui::UiSystem::Current().MarkLayoutDirty(*rect);
}

void UISceneSelectionScroll::CancelActiveAction() {
  if (!_activeActionCTS) return;
  _activeActionCTS->Cancel();
  _activeActionCTS->Dispose();
  _activeActionCTS.reset();
}

engine::Task<> UISceneSelectionScroll::Open(engine::CancellationToken token) {
  CancelActiveAction();
  _activeActionCTS.emplace(engine::CancellationTokenSource::CreateLinked({token, DestroyToken()}));
  // A copy, since a second Open cancels and replaces the source while this one still waits.
  const engine::CancellationToken action = _activeActionCTS->Token();
  _opening = true;
  Populate();
  if (!action.IsCancellationRequested()) co_await OpenButtons(action);
  // A cancelled opening leaves the flag alone, because it may now belong to the newer opening.
  // IsOpening checks the source as well, so the flag left by a cancelled one does not count.
  if (!action.IsCancellationRequested()) _opening = false;
}

bool UISceneSelectionScroll::IsOpening() const {
  return _opening && _activeActionCTS && !_activeActionCTS->IsCancellationRequested();
}

// All the transitions are started before the wait, so the buttons animate together. A button
// already in its actual state ends at once and saves nothing.
engine::Task<> UISceneSelectionScroll::OpenButtons(engine::CancellationToken token) {
  std::vector<engine::Task<>> transitions;
  for (const auto& ref : _buttons) {
    if (auto* button = ref.TryGet())
      transitions.push_back(button->TransitToState(GetActualStateForButton(*button), token));
  }
  co_await AwaitAll(std::move(transitions));
}

SceneSelectionButtonState UISceneSelectionScroll::GetActualStateForButton(const UISceneSelectionButton& button) {
  const auto& descriptor = button.SceneDescriptor();
  // Locked is tested first: a completed scene whose requirement has risen above the player's
  // progress shows as locked.
  if (!descriptor || button.IsLocked()) return SceneSelectionButtonState::Locked;
  const auto inventory = Director::Inventory();
  if (inventory && inventory->Scenes().IsSceneComplete(descriptor.get())) return SceneSelectionButtonState::Complete;
  return SceneSelectionButtonState::Unlocked;
}

void UISceneSelectionScroll::ButtonSelected(const Descriptor& descriptor) {
  // Picking the scene that is already selected raises nothing, which spares the listener a
  // needless switch.
  if (descriptor != SelectedDescriptor()) OnSceneSelected.Emit(descriptor);
}

// Called at the end of a button's transition, so one cut short keeps its old saved state and is
// animated again by a later opening.
void UISceneSelectionScroll::ButtonStateUpdated(UISceneSelectionButton* button, SceneSelectionButtonState state) {
  if (button == nullptr || !button->SceneDescriptor()) return;
  if (const auto inventory = Director::Inventory()) {
    inventory->Scenes().TrackSelectionButtonState(button->SceneDescriptor()->ID(), state);
  }
}

// The buttons may outlive this component for a moment, so they must not keep connections to it.
void UISceneSelectionScroll::OnDestroy() {
  CancelActiveAction();
  for (const auto& ref : _buttons) {
    if (auto* button = ref.TryGet()) {
      button->OnSelected.Disconnect(this, &UISceneSelectionScroll::ButtonSelected);
      button->OnStateUpdated.Disconnect(this, &UISceneSelectionScroll::ButtonStateUpdated);
    }
  }
  OnSceneSelected.Clear();
}

}  // namespace Quarnel::Pellion::Scenes::UI
