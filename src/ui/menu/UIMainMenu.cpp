/*
 * Prepares the bottom bar when the menu awakes, starts opening the tab to return to, and settles
 * the announcement on the first LateUpdate. That first pass ends by setting _isInitialized, the
 * flag that WaitForInitialization polls frame by frame. The choices rest on the saved progress and
 * the remote config, read through Director. Tab opening and the rewarded offer run detached, with
 * their errors sent to the engine log.
 */
#include "ui/menu/UIMainMenu.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/menu/CollectionController.h"
#include "ui/menu/ITabAnnouncement.h"
#include "ui/menu/MenuRules.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "utils/async/TaskExtensions.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::UI {

using Foundation::RemoteConfigKeys;
using Foundation::UI::UIKeys;
using Foundation::Utils::TaskExtensions;

namespace {

// Scenes is restored only while scenes are still offered; otherwise that entry point falls through
// to the collection, as do an unknown one and a missing inventory.
MainMenuTab TabToRestore() {
  const auto inventory = Director::Inventory();
  const auto entry = inventory ? inventory->General().LastGameplayEntryPoint() : GameplayEntryPoint::Unknown;
  if (entry == GameplayEntryPoint::Scenes && AreScenesOffered()) return MainMenuTab::Scenes;
  if (entry == GameplayEntryPoint::DailyChallenge) return MainMenuTab::DailyChallenge;
  return MainMenuTab::Collection;
}

// Makes the announcement screen `id` and points it at the tab's button; none when it is not authored.
Foundation::UI::UIScreen* Announce(const char* id, UIBottomBarToggleButton* button) {
  // Asking first makes an unauthored screen a quiet "nothing to show" instead of a failed
  // creation.
  if (!engine::Templates::Contains(fmt::format("UI/Screens/{0}", id))) return nullptr;
  const auto ui = Director::UI();
  auto* screen = ui ? ui->Screens.CreateScreen<Foundation::UI::UIScreen>(id) : nullptr;
  if (screen == nullptr) return nullptr;
  auto* announcement = dynamic_cast<ITabAnnouncement*>(screen);
  if (announcement == nullptr) {
    engine::log::Error("The screen '{}' cannot announce a tab", id);
    // The screen has already been created at this point, so it must be hidden again before it is
    // given up.
    screen->HideInternal();
    return nullptr;
  }
  announcement->ShowFor(button);
  return screen;
}

// Searches every root of the scene that `near` stands in, because the controller need not be below
// the menu. Without a scene it searches only below `near`. The first match wins, and null means
// there is none.
CollectionController* FindCollectionController(const engine::Node& near) {
  auto* scenes = engine::SceneManager::TryCurrent();
  engine::Scene* scene = scenes ? scenes->Get(near.GetScene()) : nullptr;
  if (scene == nullptr) return near.GetComponentInChildren<CollectionController>(true);
  for (const auto& root : scene->Roots()) {
    if (auto* found = root->GetComponentInChildren<CollectionController>(true)) return found;
  }
  return nullptr;
}

}  // namespace

void UIMainMenu::Awake() {
  // Must come before Configure, whose closing ForceLayout does nothing while _rectTransform is
  // null.
  _rectTransform = &engine::ui::RectTransform::Of(GetNode());
  Configure();
}

void UIMainMenu::Configure() {
  if (auto* overlay = Overlay()) overlay->Hide();
  UIBottomBar* bar = BottomBar();
  if (bar == nullptr) return;
  // Both tabs are preloaded before any is opened, so their preparation falls into the menu's start
  // and not into the player's first tap.
  bar->Preload(MainMenuTab::Collection);
  bar->Preload(MainMenuTab::DailyChallenge);
  bar->ShowToggle(MainMenuTab::Collection);
  bar->ShowToggle(MainMenuTab::DailyChallenge);
  if (AreScenesOffered()) {
    bar->ShowToggle(MainMenuTab::Scenes);
  } else {
    bar->HideToggle(MainMenuTab::Scenes);
  }
  // The opening runs on the global token, so it is not tied to the operations that _asyncTracker
  // cancels for this menu.
  const auto global = Foundation::Utils::EngineCancellationTokenSource::GlobalToken();
  TaskExtensions::ApplyExceptionEngineLogger(bar->OpenTab(TabToRestore(), global)).Detach();
  ForceLayout();
}

void UIMainMenu::ForceLayout() {
  if (auto* system = engine::ui::UiSystem::TryCurrent(); system != nullptr && _rectTransform != nullptr) {
    system->ForceLayout(*_rectTransform);
  }
}

void UIMainMenu::LateUpdate() {
  if (_isInitialized) return;
  // The layout is forced before the announcement is chosen, because the announcement is pointed at
  // a toggle button and needs that button in its final place.
  ForceLayout();
  ChooseAnnouncement();
  // Set last, so that a waiter goes on only after the announcement has been decided.
  _isInitialized = true;
}

// Tries the challenge, the scenes and the rewarded level in that order and stops at the first
// whose condition holds, even if its screen cannot be made. With challenges unlocking at 10
// levels, scenes at 12 and 15 completed, a player who has seen neither gets the challenge screen
// now; the scenes follow on a later menu, once the challenge is recorded as unlocked.
void UIMainMenu::ChooseAnnouncement() {
  const auto inventory = Director::Inventory();
  const auto content = Director::Content();
  if (!inventory || !content) return;
  const int unlockChallenge = RemoteInt(RemoteConfigKeys::CompletedLevelsCountToUnlockChallenge);
  const bool rewardedPopUp = RemoteBool(RemoteConfigKeys::IsRewardedLevelPopupAvailable);
  const auto firstDiorama = FirstDioramaRequiredLevel();
  const auto& lastStarted = inventory->Progress().LastStartedCollectionLevelId();
  const int completed = inventory->Progress().CompletedLevelsCount();
  UIBottomBar* bar = BottomBar();

  if (completed >= unlockChallenge && !inventory->Challenge().IsChallengeUnlocked()) {
    _announcement =
        Announce(UIKeys::Screens::ChallengeUnlocked, bar ? bar->GetToggleButton(MainMenuTab::DailyChallenge) : nullptr);
    return;
  }
  // An empty firstDiorama means no required level is known, and the scenes are then not announced.
  if (AreScenesOffered() && firstDiorama && completed >= *firstDiorama && !inventory->Scenes().IsIntroComplete()) {
    _announcement = Announce(UIKeys::Screens::SceneUnlocked, bar ? bar->GetToggleButton(MainMenuTab::Scenes) : nullptr);
    return;
  }
  if (!lastStarted || !rewardedPopUp) return;
  // The offer concerns the level right after the one started last, and only if that level is
  // rewarded and neither complete nor in progress.
  const auto next = content->GetLevelsProgression().GetNextLevelConfig(*lastStarted);
  if (!next || next->Type() != LevelType::Rewarded) return;
  if (inventory->Progress().IsLevelComplete(next->ID()) || inventory->Progress().IsLevelInProgress(next->ID())) return;
  const auto ui = Director::UI();
  auto* offer = ui ? ui->Screens.CreateScreen<UIRewardedLevelScreen>(UIKeys::Screens::RewardedLevel) : nullptr;
  if (offer != nullptr) TaskExtensions::ApplyExceptionEngineLogger(offer->Show(*next)).Detach();
}

engine::Task<> UIMainMenu::WaitForInitialization(engine::CancellationToken token) {
  // `operation` has to live until the coroutine ends, and every wait below uses its token, so that
  // a newer wait or the tracker's disposal can end this one.
  const auto operation = _asyncTracker->TrackUniqueOperation("wait_initialization", {token});
  const engine::CancellationToken tracked = operation->Token();
  while (!_isInitialized) {
    tracked.ThrowIfCancellationRequested();
    co_await engine::NextFrame(tracked);
  }
  UIBottomBar* bar = BottomBar();
  // The open tab is read only after the first frame. Any tab but the collection has no layout to
  // wait for here.
  if (bar == nullptr || bar->CurrentTabType() != MainMenuTab::Collection) co_return;
  tracked.ThrowIfCancellationRequested();
  if (auto* collection = FindCollectionController(GetNode())) co_await collection->WaitForInitialization(tracked);
}

void UIMainMenu::OnDestroy() {
  // Disposed first, so that pending waits do not go on with a menu that is being destroyed.
  _asyncTracker->Dispose();
  // A level entered past the announcement (or the run ending) takes the menu away; the screen would
  // otherwise stay over the level, pointing at a bar that is gone.
  if (auto* announcement = _announcement.TryGet(); announcement != nullptr && Director::UI()) {
    announcement->HideInternal();
  }
}

}  // namespace Quarnel::Pellion::UI
