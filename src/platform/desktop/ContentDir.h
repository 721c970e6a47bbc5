#pragma once
// Where the game's own content lives: the share folder of the build or install, never the system's.
#include <filesystem>

namespace platform {

// $GLINTORA_SHARE_DIR when set, else share/glintora beside the folder of the running binary
// (bin/glintora -> share/glintora).
std::filesystem::path ContentDir();
// Throws std::runtime_error with one line naming what is missing: the folder, its shaders or its fonts.
void CheckContentDir(const std::filesystem::path& dir);

}  // namespace platform
