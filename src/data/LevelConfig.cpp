/*
 * Looks up a level's preset on first use and keeps it; a miss is not kept, so each later call
 * tries again.
 */
#include "data/LevelConfig.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/log/Log.h"

namespace Quarnel::Pellion {

std::shared_ptr<const LevelPreset> LevelConfig::Preset() const {
  if (!preset_) {
    if (const auto content = Director::Content()) preset_ = content->GetLevelPreset(id_);
  }
  if (!preset_) engine::log::Error("There is no level preset for ID '{}'", id_);
  return preset_;
}

}  // namespace Quarnel::Pellion
