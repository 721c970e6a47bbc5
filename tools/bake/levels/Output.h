#pragma once
// The files a bake writes: the puzzle in the game's JSON form, the model, and pictures of levels.
#include "levels/Glyph.h"
#include "levels/Level.h"
#include "levels/Model.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

nlohmann::json PuzzleJson(const Level& level);
Level LevelFromJson(const nlohmann::json& json);  // the authored form: vertices, triangles, lines
nlohmann::json ModelJson(const Model& model);
Model ModelFromJson(const nlohmann::json& json);

// Writes the file only when its bytes change, so that what depends on it is not rebuilt for nothing.
void WriteIfChanged(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The level's triangles over a background colour, the picture's square filling the image.
void DrawLevel(Image& image, int x0, int y0, int size, const Level& level);
void DrawGlyph(Image& image, int x0, int y0, int size, const Glyph& glyph);
void WritePng(const std::filesystem::path& path, const Image& image);
void WritePng(const std::filesystem::path& path, const Glyph& glyph);

}  // namespace bake
