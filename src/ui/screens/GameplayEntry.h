#pragma once
// How a screen starts a level from its preset (no tutorial swap): the playgrounds install the way in
// when they start, so that screens need not know them. Belongs to one run of the engine.
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <functional>
#include <memory>

namespace Quarnel::Pellion::UI {

using EnterGameplayWithPreset = std::function<engine::Task<>(std::shared_ptr<const LevelPreset> preset, LevelType type,
                                                             engine::CancellationToken token)>;

void InstallGameplayEntry(EnterGameplayWithPreset enter);
// Ends when the installed entry does; logs an error and ends at once when none is installed.
engine::Task<> EnterGameplay(std::shared_ptr<const LevelPreset> preset, LevelType type,
                             engine::CancellationToken token);

}  // namespace Quarnel::Pellion::UI
