#pragma once
// What the game reads besides the puzzles: the progression (the "levels_progression" value), the
// level assets, the daily months and the scene sequences, all made from the manifests.
#include "levels/Manifest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace bake {

// Ticks (100 ns since 0001-01-01 00:00) of midnight at the start of a day.
std::int64_t Ticks(int year, int month, int day);
int DaysInMonth(int year, int month);

nlohmann::json Progression(const Manifest& manifest);
// The daily months: id equal to the index, each from the 1st at 00:00, one level per day.
nlohmann::json Months(const Manifest& manifest);
// Every level asset (collection, day levels, scene levels, tutorials) with its files.
nlohmann::json LevelAssets(const Manifest& manifest);

}  // namespace bake
