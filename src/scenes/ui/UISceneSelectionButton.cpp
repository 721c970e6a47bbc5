/*
 * Runs one scene button, from its first state through animated changes to its taps. Initialize
 * sets the descriptor and shows the visuals of the saved state; TransitToState later hides the old
 * visuals, shows the new ones and only then calls SetState, which tells the listeners. Being
 * locked is not read from that state: it is worked out from the completed levels each time, so a
 * tap follows the current progress even while the visual still shows the older state. Selection is
 * a separate flag, shown by the scale.
 */
#include "scenes/ui/UISceneSelectionButton.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/Node.h"
#include "save/InventoryManager.h"
#include "ui/screens/InfoPopUps.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::Scenes::UI {
namespace {

constexpr float kDeselectedScale = 0.75F;

// Without an inventory nothing counts as completed, so any scene that requires at least one level
// is locked.
int CompletedLevels() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().CompletedLevelsCount() : 0;
}

// Swallows the cancellation so that the caller resumes and decides by its own token how to go on.
engine::Task<> AwaitAll(std::vector<engine::Task<>> tasks) {
  try {
    co_await engine::WhenAll(std::move(tasks));
  } catch (const engine::CancelledError&) {
  }
}

}  // namespace

void UISceneSelectionButton::Awake() { Deselect(); }

void UISceneSelectionButton::OnEnable() {
  if (auto* button = _button.TryGet()) button->OnClick.Connect(this, &UISceneSelectionButton::Clicked);
}

void UISceneSelectionButton::OnDisable() {
  if (auto* button = _button.TryGet()) button->OnClick.Disconnect(this, &UISceneSelectionButton::Clicked);
}

void UISceneSelectionButton::OnDestroy() {
  CancelActiveAction();
  OnStateUpdated.Clear();
  OnSelected.Clear();
}

// The source is cancelled before it is disposed, so a transition still waiting on its token sees
// the end.
void UISceneSelectionButton::CancelActiveAction() {
  if (!_activeActionCTS) return;
  _activeActionCTS->Cancel();
  _activeActionCTS->Dispose();
  _activeActionCTS.reset();
}

void UISceneSelectionButton::Initialize(Descriptor descriptor, SceneSelectionButtonState value) {
  sceneDescriptor = std::move(descriptor);
  state = value;
  UpdateProgress();
  for (const auto& ref : _stateHandlers) {
    auto* handler = ref.TryGet();
    if (handler == nullptr) continue;
    // A handler may serve several states: its mask needs only one bit in common with the value.
    if (SharesBit(handler->States(), value)) {
      handler->Activate();
    } else {
      handler->Deactivate();
    }
  }
}

void UISceneSelectionButton::UpdateProgress() {
  if (!sceneDescriptor) return;
  const auto content = Director::Content();
  const int complete = content ? content->GetSceneDioramaCompleteLevelsCount(sceneDescriptor->ID()) : 0;
  const int total = content ? content->GetSceneDioramaLevelsCount(sceneDescriptor->ID()) : 0;
  for (const auto& ref : _progressHandlers) {
    if (auto* handler = ref.TryGet()) handler->SetProgress(static_cast<float>(complete), static_cast<float>(total));
  }
  if (auto* icon = _icon.TryGet()) icon->SetIcon(sceneDescriptor->Icon());
  if (auto* label = _requiredLevelLabel.TryGet()) label->SetText(fmt::format("{}", sceneDescriptor->RequiredLevel()));
}

bool UISceneSelectionButton::IsLocked() const {
  // Reaching the requirement is enough: with 5 required, 4 completed levels leave the scene locked
  // and 5 open it.
  return !sceneDescriptor || CompletedLevels() < sceneDescriptor->RequiredLevel();
}

bool UISceneSelectionButton::TrySelect() {
  if (IsLocked()) return false;
  GetNode().SetLocalScale(glm::vec3(1));
  isSelected = true;
  return true;
}

void UISceneSelectionButton::Deselect() {
  GetNode().SetLocalScale(glm::vec3(kDeselectedScale));
  isSelected = false;
}

void UISceneSelectionButton::SetState(SceneSelectionButtonState value) {
  state = value;
  OnStateUpdated.Emit(this, value);
}

std::vector<ButtonElementStateHandler*> UISceneSelectionButton::GetHandlersForState(
    SceneSelectionButtonState value, SceneSelectionButtonState excludeStates) const {
  std::vector<ButtonElementStateHandler*> handlers;
  for (const auto& ref : _stateHandlers) {
    auto* handler = ref.TryGet();
    // Handlers that serve both states are left out, so a visual shared by the old and the new
    // state is neither hidden nor shown again.
    if (handler != nullptr && SharesBit(handler->States(), value) && !SharesBit(handler->States(), excludeStates)) {
      handlers.push_back(handler);
    }
  }
  return handlers;
}

// The state stays the old one until the visuals are done, so a transition cut short can be asked
// for again and is not taken for finished.
engine::Task<> UISceneSelectionButton::TransitToState(SceneSelectionButtonState next, engine::CancellationToken token) {
  if (state == next) co_return;
  CancelActiveAction();
  _activeActionCTS.emplace(engine::CancellationTokenSource::CreateLinked({token, DestroyToken()}));
  // Copied before the waits, because a newer transition replaces the source in the member.
  const engine::CancellationToken action = _activeActionCTS->Token();
  // Held weakly across the waits: the tab may go while a visual animates.
  std::vector<engine::Ref<ButtonElementStateHandler>> newVisuals;
  for (auto* handler : GetHandlersForState(next, state)) newVisuals.emplace_back(handler);
  const auto oldVisuals = GetHandlersForState(state, next);
  if (!action.IsCancellationRequested()) {
    std::vector<engine::Task<>> hides;
    hides.reserve(oldVisuals.size());
    for (auto* handler : oldVisuals) hides.push_back(handler->Hide(token));
    if (!token.IsCancellationRequested()) {
      co_await AwaitAll(std::move(hides));
      std::vector<engine::Task<>> shows;
      shows.reserve(newVisuals.size());
      for (const auto& ref : newVisuals) {
        if (auto* handler = ref.TryGet()) shows.push_back(handler->Show(token));
      }
      if (!token.IsCancellationRequested()) co_await AwaitAll(std::move(shows));
    }
  }
  // A transition that was replaced or cancelled, or whose button has gone, must not report its
  // state.
  if (!action.IsCancellationRequested() && IsAlive()) SetState(next);
}

void UISceneSelectionButton::Clicked() {
  // A button without a descriptor also counts as locked, hence the extra check before its required
  // level is read.
  if (IsLocked() && !isSelected && sceneDescriptor) {
    if (const auto ui = Director::UI()) {
      if (auto* screen = ui->Screens.CreateScreen<Pellion::UI::UICompleteToUnlockScreen>(
              Foundation::UI::UIKeys::Screens::CompleteToUnlock)) {
        // With 10 levels required and 7 completed, the screen is given 3.
        screen->Show(sceneDescriptor->RequiredLevel() - CompletedLevels());
      }
    }
  }
  // A tap on the selected button is ignored, so the scene already chosen is not picked again.
  if (!isSelected && !IsLocked()) OnSelected.Emit(sceneDescriptor);
}

}  // namespace Quarnel::Pellion::Scenes::UI
