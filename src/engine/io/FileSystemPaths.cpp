/*
 * Checks and splits the '/'-separated paths of the data folder, working on the text alone.
 */
#include "engine/device/FileSystem.h"

#include <fmt/format.h>

namespace engine {

void CheckRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/') throw IoError(fmt::format("Not a path in the data folder: '{}'", path));
  // C calls such as open() stop at a NUL, so the name opened would differ from the one checked.
  if (path.find('\0') != std::string::npos) throw IoError("A path in the data folder holds a NUL character");
  std::size_t start = 0;
  // `<=` gives a trailing slash its empty last part: for "a/" start reaches 2, the size, and the
  // path is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") {
      throw IoError(fmt::format("Not a path in the data folder: '{}'", path));
    }
    start = end + 1;
  }
}

std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
