/*
 * Builds the playground for a level or for the collection and switches to it. A level config is
 * resolved to a preset, the preset becomes a gameplay playground, and EnterPlaygroundAsync does
 * the switch for both kinds. The one piece of state is the current playground, which changes only
 * after the new one has loaded, so a failed or cancelled switch leaves the old one in place.
 */
#include "flow/PlaygroundsManager.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "flow/CollectionPlayground.h"
#include "flow/GameplayPlayground.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "tutorial/TutorialController.h"
#include "ui/screens/GameplayEntry.h"
#include "utils/timing/DeltaTimeMarker.h"

namespace Quarnel::Pellion {
namespace {

// A function-local static, because Settings() returns a reference and needs an object that
// outlives the call.
const PlaygroundsSettings& NoPlaygrounds() {
  static const PlaygroundsSettings none;
  return none;
}

// Looks the manager up at call time and does nothing when there is none. The status is dropped, so
// the caller can't tell a failed entry from a successful one.
engine::Task<> EnterWithPreset(std::shared_ptr<const LevelPreset> preset, LevelType type,
                               engine::CancellationToken token) {
  if (const auto manager = Director::Playgrounds()) {
    co_await manager->EnterGameplayAsync(std::move(preset), type, std::move(token));
  }
}

}  // namespace

PlaygroundsManager::PlaygroundsManager() { UI::InstallGameplayEntry(&EnterWithPreset); }

const PlaygroundsSettings& PlaygroundsManager::Settings() const {
  const auto settings = Director::GlobalSettings();
  return settings ? settings->Playgrounds() : NoPlaygrounds();
}

engine::Task<PlaygroundsManager::AsyncOperationStatus> PlaygroundsManager::EnterPlaygroundAsync(
    std::shared_ptr<Playground> playground, engine::CancellationToken token) {
  const auto settings = playground ? playground->Settings() : nullptr;
  Foundation::Utils::DeltaTimeMarker marker{"entering_playground_" + (settings ? settings->Name() : std::string{})};
  marker.Begin();
  // Ends the marker on each way out, including the early returns and an exception other than
  // cancellation that passes through.
  struct EndMarker {
    Foundation::Utils::DeltaTimeMarker& marker;
    ~EndMarker() { marker.End(); }
  } const end{marker};
  if (!playground) co_return AsyncOperationStatus::Failed;
  bool loaded = false;
  try {
    loaded = co_await playground->LoadAsync(token);
  } catch (const engine::CancelledError&) {
    co_return AsyncOperationStatus::Cancelled;
  }
  if (!loaded) co_return AsyncOperationStatus::Failed;
  if (currentPlayground_) {
    // The unload is not awaited and runs under the global token, so cancelling the caller's token
    // after the switch does not reach it.
    currentPlayground_->UnloadAsync(Foundation::Utils::EngineCancellationTokenSource::GlobalToken()).Detach();
  }
  currentPlayground_ = std::move(playground);
  co_return AsyncOperationStatus::Succeeded;
}

engine::Task<PlaygroundsManager::AsyncOperationStatus> PlaygroundsManager::EnterCollectionAsync(
    engine::CancellationToken token) {
  co_return co_await EnterPlaygroundAsync(std::make_shared<CollectionPlayground>(), token);
}

engine::Task<PlaygroundsManager::AsyncOperationStatus> PlaygroundsManager::EnterGameplayAsync(
    LevelConfig config, engine::CancellationToken token) {
  const auto content = Director::Content();
  // A preset that can't be found stays null, skips the tutorial lookup and is passed on as null.
  std::shared_ptr<const LevelPreset> preset = content ? content->GetLevelPreset(config.ID()) : nullptr;
  if (const auto tutorial = Director::Tutorial();
      tutorial && preset && tutorial->IsTutorialLevelAvailable(preset->ID())) {
    preset = tutorial->GetTutorialLevelPreset(preset->ID());
  }
  co_return co_await EnterGameplayAsync(std::move(preset), config.Type(), token);
}

engine::Task<PlaygroundsManager::AsyncOperationStatus> PlaygroundsManager::EnterGameplayAsync(
    std::shared_ptr<const LevelPreset> preset, LevelType levelType, engine::CancellationToken token) {
  co_return co_await EnterPlaygroundAsync(std::make_shared<GameplayPlayground>(std::move(preset), levelType), token);
}

}  // namespace Quarnel::Pellion
