#pragma once
// The board's authored pieces: the vertex view (a soft white star with a dark count, a halo, a wave
// ring and two backgrounds) and the line view (thin and pale), both with every highlight.
#include <string>

namespace Quarnel::Pellion::Authored {

inline constexpr const char* kVertexViewTemplate = "Gameplay/PuzzleVertexView";
inline constexpr const char* kLineViewTemplate = "Gameplay/PuzzleLineView";

// Registers both templates for the current run; safe to repeat.
void RegisterBoardTemplates();

}  // namespace Quarnel::Pellion::Authored
