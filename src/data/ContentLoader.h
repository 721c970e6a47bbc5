#pragma once
// The settings assets of the game, read from its content folder (the build's share/glintora):
//   content/levels/levels.json              the level assets: {"availableLevels": [...], "tutorialLevels": [...],
//                                           "sceneDioramaDescriptors": [{"id", "sequence": [level ids]}],
//                                           "dailyChallengeTutorialLevelId"}; without it, one asset per puzzle file
//   content/levels/levels_progression.json  the progression that ships with the game
//   content/levels/daily_challenges.json    the months: [{"id", "beginDate" (ticks), "levels": [level ids]}]
//   sounds/<key>.wav                        the sounds, by key
// A file that is missing leaves its part empty; a file that cannot be read raises std::runtime_error
// naming it.
#include "data/ContentSettings.h"

#include <filesystem>
#include <memory>

namespace Quarnel::Pellion {

std::shared_ptr<GlobalSettings> LoadGlobalSettings(const std::filesystem::path& contentFolder);

}  // namespace Quarnel::Pellion
