#pragma once
// What the menu's pieces ask of the game the same way: remote switches with their absent values, the
// completed count, the first diorama's requirement, the locked-tab message and the level-tap event.
#include "data/LevelConfig.h"
#include "engine/async/Task.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"

#include <optional>
#include <string_view>

namespace Quarnel::Pellion::UI {

// The remote value of `key`, or `absent` when nothing answers (or the host is not configured yet).
bool RemoteBool(std::string_view key, bool absent = false);
int RemoteInt(std::string_view key, int absent = 0);
// "collection_version"; V1 when absent.
Foundation::CollectionVersion ReadCollectionVersion();

int CompletedLevelsCount();
// The level that unlocks the first diorama; none when the game ships no diorama.
std::optional<int> FirstDioramaRequiredLevel();
// The Scenes tab exists only with the remote switch on and a diorama to show.
bool AreScenesOffered();

// Opens "Complete_To_Unlock" for `remaining` levels.
void ShowCompleteToUnlock(int remaining);
// Switches to the level's playground under the global token; ends when the switch does.
engine::Task<> EnterLevel(LevelConfig config);
// "tap_game" with the level and its kind, through the generic facade and the SDK's service.
void SendTapGame(const LevelConfig& config);

}  // namespace Quarnel::Pellion::UI
