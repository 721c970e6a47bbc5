#pragma once
// The level progression: ordered blocks of levels, as remote configuration gives it.
#include "data/LevelConfig.h"
#include "ui/menu/carousel/ICarouselItemDefinition.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

// A progression value that cannot be used; the message says why.
class ProgressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One entry of the block carousel: its height is the block view's (a header when it needs levels, then
// its rows of buttons).
class LevelsBlockConfig final : public UI::ICarouselItemDefinition {
 public:
  float GetItemHeight() const override;
  const std::string& Name() const { return name_; }
  std::int32_t CompleteLevelsRequired() const { return completeLevelsRequired_; }
  const std::vector<std::shared_ptr<LevelConfig>>& Levels() const { return levels_; }
  // The first level with this id; null and index -1 on a miss.
  bool TryGetLevel(const std::string& id, std::shared_ptr<LevelConfig>& level) const;
  bool TryGetLevel(const std::string& id, std::shared_ptr<LevelConfig>& level, int& index) const;

 private:
  friend class LevelsProgression;
  std::string name_;
  std::int32_t completeLevelsRequired_ = 0;
  std::vector<std::shared_ptr<LevelConfig>> levels_;
};

class LevelsProgression {
 public:
  // Reads the JSON of blocks and levels; a JSON text given as a string is parsed first. Raises
  // ProgressionError for a value that is not such an object, a level without "id", an unknown type or
  // category name, a repeated id, or a progression without levels.
  static LevelsProgression FromJson(const nlohmann::json& value);

  const std::string& Name() const { return name_; }
  const std::vector<LevelsBlockConfig>& Blocks() const { return blocks_; }
  // The level after `levelId` in the same block; null at a block's end or for an id not here.
  std::shared_ptr<LevelConfig> GetNextLevelConfig(const std::string& levelId) const;
  std::shared_ptr<LevelConfig> FindLevel(const std::string& levelId) const;
  const LevelsBlockConfig* FindBlock(const std::string& levelId) const;
  // Takes out every level for which `drop` holds, keeping the others in their order; a block left
  // without levels by it goes too (one that had none stays). Answers the ids taken out, in play order.
  std::vector<std::string> DropLevels(const std::function<bool(const LevelConfig&)>& drop);
  int LevelsCount() const;

 private:
  std::string name_;
  std::vector<LevelsBlockConfig> blocks_;
};

}  // namespace Quarnel::Pellion
