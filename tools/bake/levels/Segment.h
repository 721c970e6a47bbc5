#pragma once
// Splits a level's triangles into segments: grown greedily across shared edges many times with
// different random choices, keeping the best split that the player can manage.
#include "levels/Level.h"

#include <cstdint>

namespace bake {

// Sets every triangle's segment, the required lines and the bounds. False when no split met the
// rules (too many open vertices, or open vertices too close for the zoom).
bool Segment(Level& level, std::uint64_t seed, int tries = 300);

// A triangle whose three lines are all drawn in earlier segments fills there: it moves to the latest
// of its lines' segments, and segments left empty are dropped.
void SettleEnclosedTriangles(Level& level);

}  // namespace bake
