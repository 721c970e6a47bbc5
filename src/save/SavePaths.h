#pragma once
// Where the records live in the data folder.
#include <string>
#include <string_view>

namespace Quarnel::Pellion::SavePaths {

inline constexpr const char* kFolder = "Saves";
inline constexpr const char* kPuzzlesFolder = "Saves/Puzzles";

// False for an empty id, "." and "..", and ids holding "/", "\" or NUL. Every other id names its file
// unchanged.
bool IsSafeFileName(std::string_view id);
// "Saves/<fileName>".
std::string Record(std::string_view fileName);
// "Saves/Puzzles/<levelId>"; raises UnsafeFileNameError for an id that IsSafeFileName refuses.
std::string Puzzle(std::string_view levelId);
// The file name without its extension, as the timing markers are named: everything before the last point
// of the last component ("L1.2" gives "L1"; a name without a point stays whole).
std::string WithoutExtension(std::string_view path);

}  // namespace Quarnel::Pellion::SavePaths
