#pragma once
// Switches between playgrounds: the new one loads while the old one is still there, and only once it has
// loaded does the old one start to unload.
#include "data/ContentSettings.h"
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "flow/Playground.h"
#include "utils/async/TaskExtensions.h"

#include <memory>

namespace Quarnel::Pellion {

class PlaygroundsManager {
 public:
  using AsyncOperationStatus = Foundation::Utils::AsyncOperationStatus;

  // Installs itself as the screens' way into a level.
  PlaygroundsManager();

  // The playground entered last; null before the first switch.
  const std::shared_ptr<Playground>& CurrentPlayground() const { return currentPlayground_; }
  // The global settings' playgrounds (empty without them).
  const PlaygroundsSettings& Settings() const;

  // Cancelled only when a cancellation error is raised while the new playground loads; a load that finds
  // its token cancelled reports Failed.
  engine::Task<AsyncOperationStatus> EnterPlaygroundAsync(std::shared_ptr<Playground> playground,
                                                          engine::CancellationToken token);
  engine::Task<AsyncOperationStatus> EnterCollectionAsync(engine::CancellationToken token);
  // The first level is played with its tutorial preset while onboarding is not complete.
  engine::Task<AsyncOperationStatus> EnterGameplayAsync(LevelConfig config, engine::CancellationToken token);
  // The preset as given, with no tutorial swap.
  engine::Task<AsyncOperationStatus> EnterGameplayAsync(std::shared_ptr<const LevelPreset> preset, LevelType levelType,
                                                        engine::CancellationToken token);

  template <class T>
  std::shared_ptr<T> GetCurrentPlayground() const {
    return std::dynamic_pointer_cast<T>(currentPlayground_);
  }

 private:
  std::shared_ptr<Playground> currentPlayground_;
};

}  // namespace Quarnel::Pellion
