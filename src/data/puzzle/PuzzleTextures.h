#pragma once
// The pictures that realistic levels are textured with: PNG files that their presets name
// ("textures/peanuts.png"), relative to the content folder. Each file is read once in a run and then
// shared by the board, the level icons and the win screen.
#include "data/puzzle/PuzzlePreset.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Quarnel::Pellion::PuzzleTextures {

// Where the named files are, for the rest of the run.
void SetContentFolder(std::filesystem::path folder);

// The named texture; null when no content folder is set or the name is empty. A file that cannot be
// read gives null too, and one error in the log that names it.
std::shared_ptr<engine::Texture> Find(const std::string& name);

// A realistic preset's texture; null for a preset of flat colours.
std::shared_ptr<engine::Texture> Of(const PuzzlePreset& preset);

}  // namespace Quarnel::Pellion::PuzzleTextures
