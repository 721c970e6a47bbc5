#pragma once
// The rules a level must keep to be playable. Each broken rule gives one message.
#include "levels/Level.h"

#include <string>
#include <vector>

namespace bake {

struct CheckOptions {
  // Baked levels list each line in the earliest segment that has a triangle with it. An authored level
  // may list a line earlier, as long as every triangle fills in the segment it names.
  bool earliestSegment = true;
};

std::vector<std::string> CheckLevel(const Level& level, const CheckOptions& options = {});

// The game's crossing test for two lines with four different ends, in single precision.
bool LinesCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

}  // namespace bake
