#pragma once
// The content asset of one playable picture: its id and name, its puzzle data and an optional 3D model.
// The references are files in the game's content folder; the puzzle data is `puzzles/<name>.json` in the
// preset's field names.
#include "data/LevelConfig.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/async/Task.h"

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
  LevelPreset(std::string id, std::string displayedName, std::filesystem::path puzzleReference)
      : displayedName(std::move(displayedName)), id(std::move(id)), puzzleReference(std::move(puzzleReference)) {}

  const std::string& Name() const { return displayedName; }
  const std::string& ID() const { return id; }
  const std::string& HintText() const { return hintText; }
  const std::filesystem::path& PuzzleReference() const { return puzzleReference; }
  bool IsRealistic() const { return isRealistic; }
  LevelType Type() const { return type; }
  bool ContainsModel() const { return modelReference.has_value() && !modelReference->empty(); }
  // Asks the game's progress record; false before it exists.
  bool IsComplete() const;

  // Read and check the referenced files; the task fails with an error naming the file.
  engine::Task<std::shared_ptr<const PuzzlePreset>> LoadPuzzle() const;
  engine::Task<std::shared_ptr<const LevelModel>> LoadModel() const;

  std::string displayedName;
  std::string id;
  std::string hintText;
  std::filesystem::path puzzleReference;
  std::optional<std::filesystem::path> modelReference;
  bool isRealistic = false;
  LevelType type = LevelType::Default;
};

// The level assets of a content folder. With a `levels.json` there, its entries (objects with "id",
// "displayedName", "hintText", "puzzle", "model", "isRealistic" and "type"; paths relative to the folder),
// in order; otherwise one asset per `puzzles/<id>.json`, sorted by id, named by its id. Raises
// std::runtime_error naming the file for a manifest that cannot be read.
std::vector<std::shared_ptr<const LevelPreset>> LoadLevelPresets(const std::filesystem::path& contentFolder);

}  // namespace Quarnel::Pellion
