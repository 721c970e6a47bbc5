#include "data/LevelPreset.h"

#include "core/Director.h"
#include "data/puzzle/PuzzlePresetLoader.h"
#include "save/InventoryManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quarnel::Pellion {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("Cannot open '{}'", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool LevelPreset::IsComplete() const {
  const auto inventory = Director::Inventory();
  return inventory && inventory->Progress().IsLevelComplete(id);
}

engine::Task<std::shared_ptr<const PuzzlePreset>> LevelPreset::LoadPuzzle() const {
  co_return std::make_shared<const PuzzlePreset>(LoadPuzzlePreset(puzzleReference));
}

engine::Task<std::shared_ptr<const LevelModel>> LevelPreset::LoadModel() const {
  if (!ContainsModel()) throw std::runtime_error(fmt::format("Level '{}' has no model", id));
  co_return std::make_shared<const LevelModel>(LevelModel{*modelReference, ReadFile(*modelReference)});
}

std::vector<std::shared_ptr<const LevelPreset>> LoadLevelPresets(const std::filesystem::path& contentFolder) {
  std::vector<std::shared_ptr<const LevelPreset>> presets;
  const auto manifest = contentFolder / "levels.json";
  if (std::filesystem::exists(manifest)) {
    try {
      const auto json = nlohmann::json::parse(ReadFile(manifest));
      for (const auto& entry : json.at("levels")) {
        auto preset = std::make_shared<LevelPreset>();
        preset->id = entry.at("id").get<std::string>();
        preset->displayedName = entry.value("displayedName", preset->id);
        preset->hintText = entry.value("hintText", "");
        preset->puzzleReference = contentFolder / entry.value("puzzle", "puzzles/" + preset->id + ".json");
        if (const auto model = entry.find("model"); model != entry.end() && model->is_string()) {
          preset->modelReference = contentFolder / model->get<std::string>();
        }
        preset->isRealistic = entry.value("isRealistic", false);
        const auto type = entry.value("type", std::string("Default"));
        const auto it = std::find(kLevelTypeNames.begin(), kLevelTypeNames.end(), type);
        if (it == kLevelTypeNames.end()) throw std::runtime_error(fmt::format("unknown level type '{}'", type));
        preset->type = static_cast<LevelType>(it - kLevelTypeNames.begin());
        presets.push_back(std::move(preset));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("Cannot read '{}': {}", manifest.string(), error.what()));
    }
    return presets;
  }
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "puzzles", error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string id = file.stem().string();
    presets.push_back(std::make_shared<LevelPreset>(id, id, file));
  }
  return presets;
}

}  // namespace Quarnel::Pellion
