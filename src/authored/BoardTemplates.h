#pragma once
// The board's authored pieces: the vertex view (a soft white star with a dark count, a halo, a wave
// ring and two backgrounds) and the line view (thin and pale), both with every highlight.
#include <string>

namespace Quarnel::Pellion::Authored {

inline constexpr const char* kVertexViewTemplate = "Gameplay/PuzzleVertexView";
inline constexpr const char* kLineViewTemplate = "Gameplay/PuzzleLineView";

// The star's artwork is a disc of diameter 1 counted as this many board units across, so that a star is
// drawn at half the radius that sizes it and its touch area reaches further.
inline constexpr float kStarArtworkSize = 2.0F;
// The drawn disc's radius in board units for a vertex view's radius, before the zoom's multiplier.
constexpr float StarDiscRadius(float viewRadius) { return viewRadius / kStarArtworkSize; }

// Registers both templates for the current run; safe to repeat.
void RegisterBoardTemplates();

}  // namespace Quarnel::Pellion::Authored
