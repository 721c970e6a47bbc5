#pragma once
// The level manifests: which glyph becomes which level, with its name, category, size, kind and hint.
// Three files in one folder:
//   collection.tsv  the progression, in play order, split by `block NAME LEVELS_REQUIRED` lines
//   daily.tsv       `months FIRST LAST` (YYYY-MM), `tutorial ID`, then the pictures of the daily pool
//   scenes.tsv      `scene ID` lines, each followed by the levels of that scene in order
// A level line has the tab-separated fields: id, glyph (hex code point, or `authored` for a level
// written by hand as <id>.json beside the manifests), name, category, triangles, type, features
// (`-`, or a comma list of `realistic` and `mechanics`), hint.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

struct ManifestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ManifestLevel {
  std::string id;
  std::uint32_t glyph = 0;  // 0 for an authored level
  std::string name;
  std::string category;
  int triangles = 0;
  std::string type = "Default";
  bool realistic = false;
  bool mechanics = false;
  std::string hint;
  std::string where;  // file:line
};

struct ManifestBlock {
  std::string name;
  int required = 0;
  std::vector<ManifestLevel> levels;
};

struct ManifestScene {
  std::string id;
  std::vector<ManifestLevel> levels;
};

struct Manifest {
  std::vector<ManifestBlock> blocks;
  std::vector<ManifestLevel> daily;  // the pool
  ManifestLevel dailyTutorial;
  int firstYear = 0, firstMonth = 0, lastYear = 0, lastMonth = 0;
  std::vector<ManifestScene> scenes;
};

// The category names the game knows, in its order.
const std::vector<std::string>& Categories();

// Reads the three files. `hasGlyph` tells whether the font has a code point. Throws ManifestError
// with the file and line of the first fault.
Manifest ReadManifest(const std::filesystem::path& folder, const std::function<bool(std::uint32_t)>& hasGlyph);

// The id of the daily level of one day.
std::string DailyLevelId(int year, int month, int day);

}  // namespace bake
