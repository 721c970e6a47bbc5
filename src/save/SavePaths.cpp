/*
 * Builds the relative paths of save files and refuses level ids that would lead out of their
 * folder.
 */
#include "save/SavePaths.h"

#include "save/SaveErrors.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::SavePaths {

bool IsSafeFileName(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  // The explicit length 3 keeps the NUL in the searched set; without it the view would end at the
  // backslash.
  return id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string Record(std::string_view fileName) { return fmt::format("{}/{}", kFolder, fileName); }

std::string Puzzle(std::string_view levelId) {
  if (!IsSafeFileName(levelId)) {
    throw UnsafeFileNameError(fmt::format("Level id '{}' cannot name a save file", levelId));
  }
  return fmt::format("{}/{}", kPuzzlesFolder, levelId);
}

std::string WithoutExtension(std::string_view path) {
  const auto slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // "Saves/Puzzles/L1.2" gives "L1", while ".hidden" has its point at 0 and stays whole.
  const auto point = name.rfind('.');
  // A leading point starts the name rather than an extension.
  if (point != std::string_view::npos && point > 0) name = name.substr(0, point);
  return std::string(name);
}

}  // namespace Quarnel::Pellion::SavePaths
