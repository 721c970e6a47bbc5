/*
 * Locates the content folder and tests that it holds the needed files. The search returns a path
 * without looking inside it, so its result still has to go through the check, which stops at the
 * first problem.
 */
#include "app/Content.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path FindShareDir() {
  // A variable set to the empty string counts as unset.
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR"); dir != nullptr && *dir != '\0') return dir;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "share" / "glintora";
  // Two parents drop the binary's name and its folder: /opt/game/bin/play gives
  // /opt/game/share/glintora.
  return (exe.parent_path().parent_path() / "share" / "glintora").lexically_normal();
}

std::optional<std::string> CheckContent(const std::filesystem::path& shareDir) {
  // With an error code these queries return false instead of throwing, so a path that cannot be
  // examined is also reported as missing.
  std::error_code ec;
  if (!std::filesystem::is_directory(shareDir, ec)) return "content folder " + shareDir.string() + " is missing";
  // The files without which no screen can be drawn.
  static constexpr std::array required{"shaders/Engine/Default.vert", "shaders/Engine/UI.frag",
                                       "shaders/Engine/Text.frag",    "fonts/Manrope-Regular.ttf",
                                       "fonts/Manrope-Bold.ttf",      "fonts/MaterialIcons-Regular.ttf"};
  for (const char* file : required) {
    const auto path = shareDir / file;
    if (!std::filesystem::is_regular_file(path, ec)) {
      const bool font = std::string_view(file).starts_with("fonts/");
      return std::string(font ? "font " : "shader ") + path.string() + " is missing";
    }
  }
  return std::nullopt;
}

}  // namespace app
