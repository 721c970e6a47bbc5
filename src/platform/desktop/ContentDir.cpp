/*
 * Finds the content folder and checks it before use, stopping at the first missing piece.
 */
#include "platform/desktop/ContentDir.h"

#include "engine/text/Font.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {

std::filesystem::path ContentDir() {
  // An empty variable counts as unset.
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR"); dir != nullptr && *dir != '\0') return dir;
  std::error_code error;
  // The error_code overload reports a failure instead of throwing; the fallback path is then
  // relative to the working directory.
  const auto binary = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return "share/glintora";
  return binary.parent_path().parent_path() / "share" / "glintora";
}

void CheckContentDir(const std::filesystem::path& dir) {
  if (!std::filesystem::is_directory(dir)) throw std::runtime_error("Content folder is missing: " + dir.string());
  // One shader stands for the folder, whereas each font in the table is looked up.
  if (!std::filesystem::exists(dir / "shaders/Engine/Default.vert")) {
    throw std::runtime_error("Shader folder is missing or incomplete: " + (dir / "shaders").string());
  }
  for (const auto& [role, file] : engine::FontLibrary::Files) {
    if (!std::filesystem::exists(dir / "fonts" / file)) {
      throw std::runtime_error("Font file is missing: " + (dir / "fonts" / file).string());
    }
  }
}

}  // namespace platform
