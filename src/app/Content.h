#pragma once
// The content folder: shaders, fonts, sounds and levels, installed as share/glintora beside the
// binary's bin folder (in the build folder and after an install alike).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// ../share/glintora relative to the running executable; $GLINTORA_SHARE_DIR overrides it.
std::filesystem::path FindShareDir();

// Nullopt when the folder holds what every run needs; else one line naming what is missing.
std::optional<std::string> CheckContent(const std::filesystem::path& shareDir);

}  // namespace app
