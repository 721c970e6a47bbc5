/*
 * Keeps one entry function per engine run and lets screens start a level by awaiting it through
 * that slot.
 */
#include "ui/screens/GameplayEntry.h"

#include "engine/log/Log.h"
#include "engine/scene/RunStatic.h"

namespace Quarnel::Pellion::UI {

namespace {
struct InstalledEntry {
  EnterGameplayWithPreset enter;
};
}  // namespace

void InstallGameplayEntry(EnterGameplayWithPreset enter) {
  engine::RunStatic<InstalledEntry>::Get().enter = std::move(enter);
}

engine::Task<> EnterGameplay(std::shared_ptr<const LevelPreset> preset, LevelType type,
                             engine::CancellationToken token) {
  // Copied into the coroutine frame, so installing another entry during the await cannot replace
  // the function being run.
  const EnterGameplayWithPreset enter = engine::RunStatic<InstalledEntry>::Get().enter;
  if (!enter) {
    engine::log::Error("No playgrounds are installed to enter the level '{}'", preset ? preset->id : std::string{});
    co_return;
  }
  co_await enter(std::move(preset), type, std::move(token));
}

}  // namespace Quarnel::Pellion::UI
