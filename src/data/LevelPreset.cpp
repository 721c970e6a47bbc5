/*
 * Turns content files into level presets and connects those presets to the asset catalogue.
 * Presets come either from JSON entries or from a scan of the puzzles folder, and both ways fill
 * in an asset address and a file path. RegisterLevelAssets then ties each address to a loader for
 * its file, which has to happen before LoadPuzzle or LoadModel can find anything under that
 * address.
 */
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

std::string ReadContentFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes exactly as stored, which model files need on platforms that
  // translate line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("Cannot open '{}'", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// A file's asset address: its path without the extension ("puzzles/L1.json" is "puzzles/L1").
std::string AddressOf(const std::string& file) {
  const auto point = file.rfind('.');
  const auto slash = file.rfind('/');
  // A dot before the last slash belongs to a folder name, so "a.b/c" stays whole.
  return point == std::string::npos || (slash != std::string::npos && point < slash) ? file : file.substr(0, point);
}

// What a loaded puzzle takes in memory, for the catalogue's budget.
std::size_t BytesOf(const PuzzlePreset& preset) {
  // Capacity is counted rather than size because reserved but unused room takes memory too.
  std::size_t bytes = sizeof(PuzzlePreset) + preset.triangles.capacity() * sizeof(PuzzlePresetTriangle) +
                      preset.connectionsOnAvailable.capacity() * sizeof(PuzzleConnection) +
                      preset.segmentsBounds.capacity() * sizeof(glm::vec4) + preset.texture.capacity();
  for (const auto& vertex : preset.vertices) {
    bytes += sizeof(PuzzlePresetVertex) + vertex.requiredConnections.capacity() * sizeof(ListIntWrapper);
    // The size of a vertex covers only the vector objects inside it, so the heap storage of each
    // nested list is added separately.
    for (const auto& entry : vertex.requiredConnections) bytes += entry.list.capacity() * sizeof(int);
  }
  return bytes;
}

}  // namespace

bool LevelPreset::IsComplete() const {
  const auto inventory = Director::Inventory();
  return inventory && inventory->Progress().IsLevelComplete(id);
}

engine::AssetHandle<PuzzlePreset> LevelPreset::LoadPuzzle() const {
  return engine::Assets::Current().LoadAsync<PuzzlePreset>(puzzleReference);
}

engine::AssetHandle<LevelModel> LevelPreset::LoadModel() const {
  // A level without a model asks for an empty address, so check ContainsModel before calling.
  return engine::Assets::Current().LoadAsync<LevelModel>(modelReference.value_or(std::string()));
}

void RegisterLevelAssets(engine::Assets& assets, const std::vector<std::shared_ptr<const LevelPreset>>& presets) {
  for (const auto& preset : presets) {
    if (!preset) continue;
    // Presets may share an address; the first one registered keeps it and later ones are skipped.
    if (!preset->puzzleReference.empty() && !assets.Contains(preset->puzzleReference)) {
      // The loader holds its own copy of the path, so it does not depend on the preset staying
      // alive.
      assets.Register<PuzzlePreset>(
          preset->puzzleReference,
          [file = preset->puzzleFile] { return std::make_shared<PuzzlePreset>(LoadPuzzlePreset(file)); }, &BytesOf);
    }
    if (preset->ContainsModel() && !assets.Contains(*preset->modelReference)) {
      assets.Register<LevelModel>(
          *preset->modelReference,
          [file = preset->modelFile] { return std::make_shared<LevelModel>(LevelModel{file, ReadContentFile(file)}); },
          [](const LevelModel& model) { return sizeof(LevelModel) + model.bytes.capacity(); });
    }
  }
}

std::shared_ptr<LevelPreset> ParseLevelPreset(const nlohmann::json& entry, const std::filesystem::path& contentFolder) {
  try {
    auto preset = std::make_shared<LevelPreset>();
    preset->id = entry.at("id").get<std::string>();
    preset->displayedName = entry.value("displayedName", preset->id);
    preset->hintText = entry.value("hintText", "");
    // For id "L1" the default file is "puzzles/L1.json", which gives the address "puzzles/L1".
    const auto puzzle = entry.value("puzzle", "puzzles/" + preset->id + ".json");
    preset->puzzleReference = AddressOf(puzzle);
    preset->puzzleFile = contentFolder / puzzle;
    if (const auto model = entry.find("model"); model != entry.end() && model->is_string()) {
      const auto file = contentFolder / model->get<std::string>();
      // Leaving the reference unset for a missing file makes ContainsModel false, so the level
      // loads with its puzzle alone.
      if (std::filesystem::exists(file)) {
        preset->modelReference = AddressOf(model->get<std::string>());
        preset->modelFile = file;
      }
    }
    preset->isRealistic = entry.value("isRealistic", false);
    const auto type = entry.value("type", std::string("Default"));
    const auto it = std::find(kLevelTypeNames.begin(), kLevelTypeNames.end(), type);
    if (it == kLevelTypeNames.end()) throw std::runtime_error(fmt::format("unknown level type '{}'", type));
    // kLevelTypeNames follows the order of the enumerators, so a position in it is the enum value:
    // "Tutorial" is at 3. Keep the two in step.
    preset->type = static_cast<LevelType>(it - kLevelTypeNames.begin());
    return preset;
  } catch (const nlohmann::json::exception& error) {
    // Only JSON errors are reworded here; the unknown type error above is already a runtime_error
    // and passes through unchanged.
    throw std::runtime_error(fmt::format("a level asset cannot be read: {}", error.what()));
  }
}

std::vector<std::shared_ptr<const LevelPreset>> LoadLevelPresets(const std::filesystem::path& contentFolder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and so an empty list of presets.
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "puzzles", error)) {
    const auto name = entry.path().filename().string();
    // A tutorial form also has the extension ".json", so the full name has to be tested as well.
    if (entry.path().extension() == ".json" && !name.ends_with(".tutorial.json")) files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting is by text, so "L10.json" comes before "L2.json".
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<const LevelPreset>> presets;
  for (const auto& file : files) {
    const std::string id = file.stem().string();
    auto preset = std::make_shared<LevelPreset>(id, id, "puzzles/" + id);
    preset->puzzleFile = file;
    presets.push_back(std::move(preset));
  }
  return presets;
}

}  // namespace Quarnel::Pellion
