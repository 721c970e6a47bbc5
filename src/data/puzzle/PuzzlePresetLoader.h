#pragma once
// Reads a puzzle preset from its JSON form (the preset's field names) and checks it before anyone uses
// it: a bad preset is a failed load whose message names the file and the fault.
#include "data/puzzle/PuzzlePreset.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarnel::Pellion {

class PuzzlePresetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most triangles a preset may have: three corners each must fit a 16-bit index buffer.
inline constexpr int kMaxPresetTriangles = 21845;

// Parses `text`; `name` names the source in error messages. Throws PuzzlePresetError.
PuzzlePreset ParsePuzzlePreset(std::string_view text, const std::string& name);
// Reads and parses a file. Throws PuzzlePresetError naming the file.
PuzzlePreset LoadPuzzlePreset(const std::filesystem::path& file);
// The checks that every loaded preset passes: vertex indices equal to their positions, partner and
// corner indices in range, segment indices below the number of segments, every line listed at both ends
// in the same segment and in one segment only, distinct line ids, finite numbers, at most
// kMaxPresetTriangles triangles. Throws PuzzlePresetError naming `name`.
void ValidatePuzzlePreset(const PuzzlePreset& preset, const std::string& name);

}  // namespace Quarnel::Pellion
