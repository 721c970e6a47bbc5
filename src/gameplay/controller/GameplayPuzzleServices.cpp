/*
 * Answers what a level's rules ask of the rest of the game; each call goes straight to a shared
 * service and nothing is kept here. Feature switches come from the remote configuration, saved
 * progress from the director's inventory, and chunk reports go on to the analytics. The two static
 * readers do the remote lookups and fall back to false or 0 when there is no answer; the
 * controllers call them directly as well.
 */
#include "gameplay/controller/GameplayPuzzleServices.h"

#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "save/InventoryManager.h"
#include "save/ProgressSaveData.h"

#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigExtensions.h"

namespace Quarnel::Pellion {

bool GameplayPuzzleServices::RemoteSwitch(std::string_view key) {
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return false;
  const auto config = Foundation::AppHost::RemoteConfig();
  return config ? Foundation::RemoteValueOr(*config, key, false) : false;
}

// A configured 0 and no answer look the same to the caller.
int GameplayPuzzleServices::RemoteInt(std::string_view key) {
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return 0;
  const auto config = Foundation::AppHost::RemoteConfig();
  return config ? Foundation::RemoteValueOr(*config, key, 0) : 0;
}

bool GameplayPuzzleServices::IsUndoStepAvailable() {
  // Until the host is configured the base class decides; after that a missing value means no.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured)
    return PuzzleServices::IsUndoStepAvailable();
  return RemoteSwitch("is_undo_step_available");
}

bool GameplayPuzzleServices::IsFastUndoEnabled() { return RemoteSwitch("is_fast_undo_enabled"); }

// The ID is taken by value, so the coroutine holds its own text while it is suspended. The result
// is null without an inventory.
engine::Task<std::shared_ptr<PuzzleSaveData>> GameplayPuzzleServices::GetPuzzleSaveDataAsync(std::string levelID) {
  const auto inventory = Director::Inventory();
  if (!inventory) co_return nullptr;
  co_return co_await inventory->GetPuzzleSaveDataAsync(std::move(levelID));
}

void GameplayPuzzleServices::LogChunkStarted(const std::string& levelID, int number) {
  AnalyticsHelper::LogChunkStarted(levelID, number);
}

void GameplayPuzzleServices::LogChunkCompleted(const std::string& levelID, int number, int undosCount,
                                               int doubleTapUndosCount, int deadlocksCount) {
  AnalyticsHelper::LogChunkCompleted(levelID, number, undosCount, doubleTapUndosCount, deadlocksCount);
}

}  // namespace Quarnel::Pellion
