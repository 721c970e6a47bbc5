#pragma once
// The content asset of one playable picture: its id and name, its puzzle data and an optional 3D model.
// The references are asset addresses ("puzzles/L1"); RegisterLevelAssets gives each a loader that reads
// its file (`puzzles/<name>.json` in the content folder, in the preset's field names).
#include "data/LevelConfig.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"  // Assets.h names Ref<Node> without it

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

// A level's model file, carried whole: the diorama and model views read its format.
struct LevelModel {
  std::filesystem::path file;
  std::string bytes;
};

class LevelPreset {
 public:
  LevelPreset() = default;
  LevelPreset(std::string id, std::string displayedName, std::string puzzleReference)
      : displayedName(std::move(displayedName)), id(std::move(id)), puzzleReference(std::move(puzzleReference)) {}

  const std::string& Name() const { return displayedName; }
  const std::string& ID() const { return id; }
  const std::string& HintText() const { return hintText; }
  const std::string& PuzzleReference() const { return puzzleReference; }
  bool IsRealistic() const { return isRealistic; }
  LevelType Type() const { return type; }
  bool ContainsModel() const { return modelReference.has_value() && !modelReference->empty(); }
  // Asks the game's progress record; false before it exists.
  bool IsComplete() const;

  // Start loading through the run's asset catalogue; the caller releases the handle.
  engine::AssetHandle<PuzzlePreset> LoadPuzzle() const;
  engine::AssetHandle<LevelModel> LoadModel() const;

  std::string displayedName;
  std::string id;
  std::string hintText;
  std::string puzzleReference;
  std::optional<std::string> modelReference;
  // Where the referenced files are; read by RegisterLevelAssets.
  std::filesystem::path puzzleFile;
  std::filesystem::path modelFile;
  bool isRealistic = false;
  LevelType type = LevelType::Default;
};

// One level asset from its JSON entry: "id", "displayedName", "hintText", "puzzle" and "model" (files
// relative to `contentFolder`), "isRealistic" and "type". A model whose file is missing is left out.
// Raises std::runtime_error for an entry it cannot read.
std::shared_ptr<LevelPreset> ParseLevelPreset(const nlohmann::json& entry, const std::filesystem::path& contentFolder);
// One asset per `puzzles/<id>.json` of a content folder (tutorial forms, `*.tutorial.json`, left out),
// sorted by id and named by it.
std::vector<std::shared_ptr<const LevelPreset>> LoadLevelPresets(const std::filesystem::path& contentFolder);
// The whole file; raises std::runtime_error naming it.
std::string ReadContentFile(const std::filesystem::path& file);
// Gives each preset's puzzle and model address a loader that reads and checks its file.
void RegisterLevelAssets(engine::Assets& assets, const std::vector<std::shared_ptr<const LevelPreset>>& presets);

}  // namespace Quarnel::Pellion
