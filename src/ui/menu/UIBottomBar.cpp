/*
 * Switches the main menu between its tabs and guards the locked ones. Awake indexes toggles and
 * tabs by type; a click then runs through OnToggleClick to OpenTab, which checks the required
 * level, cancels the opening under way, closes the tabs and awaits the new one. _objectCTS lasts
 * from Awake to OnDestroy, while _activeActionCTS belongs to the latest opening and is linked to
 * it. Notifier events switch the bar's input off and on.
 */
#include "ui/menu/UIBottomBar.h"

#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "ui/menu/MenuRules.h"
#include "utils/async/AsyncTracker.h"
#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion::UI {

using Foundation::RemoteConfigKeys;
using Foundation::Utils::CancellationTokenSourceExtensions;
using Foundation::Utils::TaskExtensions;

MainMenuTab UIBottomBar::CurrentTabType() const {
  const auto* tab = CurrentTab();
  return tab != nullptr ? tab->Type() : MainMenuTab::None;
}

void UIBottomBar::Awake() {
  _objectCTS = std::make_unique<engine::CancellationTokenSource>();
  for (const auto& toggle : _toggles) {
    // When two toggles share a tab type, the later one in the list takes the entry.
    if (toggle) _tabTypeToToggle[toggle->Tab()] = toggle;
  }
  for (const auto& tab : _tabs) {
    if (tab) _tabTypeToTab[tab->Type()] = tab;
  }
  // HideToggle looks the button up in the map, so this must follow the loops above.
  if (!AreScenesOffered()) HideToggle(MainMenuTab::Scenes);
}

void UIBottomBar::OnEnable() {
  for (const auto& toggle : _toggles) {
    if (toggle) toggle->OnClick.Connect(this, &UIBottomBar::OnToggleClick);
  }
  for (const auto& notifier : _notifiers) {
    if (notifier) notifier->OnEvent.Connect(this, &UIBottomBar::OnNotifierEvent);
  }
}

void UIBottomBar::OnDisable() {
  for (const auto& toggle : _toggles) {
    if (toggle) toggle->OnClick.Disconnect(this, &UIBottomBar::OnToggleClick);
  }
  for (const auto& notifier : _notifiers) {
    if (notifier) notifier->OnEvent.Disconnect(this, &UIBottomBar::OnNotifierEvent);
  }
}

void UIBottomBar::OnDestroy() {
  // Cancelling this source also cancels the opening linked to it, which is why the second source
  // is only disposed.
  if (_objectCTS) CancellationTokenSourceExtensions::CancelAndDispose(*_objectCTS);
  if (_activeActionCTS) _activeActionCTS->Dispose();
  _objectCTS.reset();
  _activeActionCTS.reset();
}

engine::Task<> UIBottomBar::OpenTab(MainMenuTab tabType, engine::CancellationToken token) {
  if (CurrentTab() != nullptr && CurrentTabType() == tabType) co_return;
  // A locked tab returns before anything is cancelled or closed, so the current tab and its
  // opening go on undisturbed.
  if (!CheckAvailability(tabType)) co_return;
  if (_activeActionCTS) CancellationTokenSourceExtensions::CancelAndDispose(*_activeActionCTS);
  const engine::CancellationToken own = _objectCTS ? _objectCTS->Token() : engine::CancellationToken{};
  // Linked to both tokens, so the opening ends when either the caller cancels or the bar is
  // destroyed.
  _activeActionCTS =
      std::make_unique<engine::CancellationTokenSource>(engine::CancellationTokenSource::CreateLinked({token, own}));
  const engine::CancellationToken linked = _activeActionCTS->Token();
  for (const auto& tab : _tabs) {
    if (tab) tab->Close();
  }
  UIMainMenuTab* tab = GetTab(tabType);
  if (tab == nullptr) {
    currentTab_ = nullptr;
    co_return;
  }
  // Set before the await, so the new tab already counts as the current one while it is still
  // opening.
  currentTab_ = tab;
  for (const auto& toggle : _toggles) {
    if (toggle) toggle->SetActive(toggle->Tab() == tabType);
  }
  co_await OpenTabInternal(tab, linked);
}

// The tab's own task, awaited through a reference: the tab may go with the menu meanwhile.
engine::Task<> UIBottomBar::OpenTabInternal(UIMainMenuTab* tab, engine::CancellationToken token) {
  co_await tab->Open(std::move(token));
}

bool UIBottomBar::CheckAvailability(MainMenuTab tab) {
  int required = 0;
  if (tab == MainMenuTab::DailyChallenge) {
    const int unlockCount = RemoteInt(RemoteConfigKeys::CompletedLevelsCountToUnlockChallenge);
    // With an unlock count of 10 and 7 completed levels, 3 remain and the tab stays locked; the
    // remote switch drops the requirement to 0 and opens it at once.
    required = RemoteBool(RemoteConfigKeys::IsNewLockChallengeAvailable) ? 0 : unlockCount;
  } else if (tab == MainMenuTab::Scenes) {
    const auto firstDiorama = FirstDioramaRequiredLevel();
    if (!firstDiorama) return false;  // nothing to show: the button is hidden and nothing is said
    required = *firstDiorama;
  }
  // A tab type without a rule above keeps a requirement of 0, so it passes here without a message.
  const int remaining = required - CompletedLevelsCount();
  if (remaining <= 0) return true;
  ShowCompleteToUnlock(remaining);
  return false;
}

UIBottomBarToggleButton* UIBottomBar::GetToggleButton(MainMenuTab tab) const {
  const auto found = _tabTypeToToggle.find(tab);
  return found != _tabTypeToToggle.end() ? found->second.TryGet() : nullptr;
}

UIMainMenuTab* UIBottomBar::GetTab(MainMenuTab tab) const {
  const auto found = _tabTypeToTab.find(tab);
  return found != _tabTypeToTab.end() ? found->second.TryGet() : nullptr;
}

void UIBottomBar::ShowToggle(MainMenuTab tab) {
  if (auto* toggle = GetToggleButton(tab)) toggle->GetNode().SetActive(true);
}

void UIBottomBar::HideToggle(MainMenuTab tab) {
  if (auto* toggle = GetToggleButton(tab)) toggle->GetNode().SetActive(false);
}

void UIBottomBar::Preload(MainMenuTab tab) {
  if (auto* found = GetTab(tab)) found->Preload();
}

void UIBottomBar::SetInteractable(bool interactable) {
  if (auto* group = _canvasGroup.TryGet()) group->SetInteractable(interactable);
}

void UIBottomBar::OnToggleClick(UIBottomBarToggleButton* toggle) {
  if (toggle == nullptr) return;
  // The scenes are checked before a task is started. A locked tab returns here, so the same check
  // inside OpenTab does not show the message a second time.
  if (toggle->Tab() == MainMenuTab::Scenes) {
    const auto required = FirstDioramaRequiredLevel();
    if (!required) return;
    const int remaining = *required - CompletedLevelsCount();
    if (remaining > 0) {
      ShowCompleteToUnlock(remaining);
      return;
    }
  }
  const engine::CancellationToken own = _objectCTS ? _objectCTS->Token() : engine::CancellationToken{};
  // Nothing awaits the task of a click, so it is detached and ends by itself or through the bar's
  // token.
  TaskExtensions::ApplyExceptionEngineLogger(OpenTab(toggle->Tab(), own)).Detach();
}

// Blocks are not counted: after two "input_block" events, one "input_unblock" makes the bar
// interactable again. Other event names are ignored.
void UIBottomBar::OnNotifierEvent(const std::string& eventName) {
  if (eventName == "input_block") SetInteractable(false);
  if (eventName == "input_unblock") SetInteractable(true);
}

}  // namespace Quarnel::Pellion::UI
