#pragma once
// The game's authored scenes: the loading scene the run starts with, and the two playgrounds' scenes
// ("Gameplay", "Collection"), which it registers for the run.
#include "data/ContentSettings.h"

#include <filesystem>
#include <memory>

namespace Quarnel::Pellion::Authored {

inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kCollectionScene = "Collection";

// The content of the share folder, with the playgrounds and their scenes. Raises std::runtime_error
// naming the file that cannot be read.
std::shared_ptr<GlobalSettings> LoadGameSettings(const std::filesystem::path& shareDir);

// Registers the templates, the levels' assets and the playground scenes for the current run, then
// builds the loading scene's objects.
void BuildLoadingScene(std::shared_ptr<const GlobalSettings> settings);

void BuildGameplayScene();
void BuildCollectionScene();

}  // namespace Quarnel::Pellion::Authored
