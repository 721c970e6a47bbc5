/*
 * Builds the level progression from JSON and answers questions about it. FromJson checks and
 * copies blocks and levels in the order given, and throws ProgressionError at the first value it
 * cannot use, so a caller gets a whole progression or none. The searches by id walk the blocks in
 * turn and rely on the unique ids that FromJson enforces. DropLevels is the one operation here
 * that changes a finished progression.
 */
#include "data/LevelsProgression.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Quarnel::Pellion {
namespace {

// Accepts an enum member as its number or its exact, case-sensitive name. With the six level
// types, 3 and "Tutorial" both give 3, while 6, "tutorial" or 3.0 throws. The name tables must
// stay in enumerator order, since callers cast the index straight to the enum.
template <std::size_t N>
int MemberIndex(const nlohmann::json& value, const std::array<const char*, N>& names, std::string_view what) {
  if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    if (n >= 0 && n < static_cast<long long>(N)) return static_cast<int>(n);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i) {
      if (text == names[i]) return static_cast<int>(i);
    }
  }
  throw ProgressionError(fmt::format("unknown {} {}", what, value.dump()));
}

// Returns a shared null value for a key that is absent or null, so callers can test is_null or
// simply loop, as a null has no elements. The result otherwise refers into `object`, which must
// outlive it.
const nlohmann::json& Field(const nlohmann::json& object, const char* key, nlohmann::json::value_t type,
                            std::string_view where) {
  static const nlohmann::json kNull;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return kNull;
  // The library stores non-negative integers under a separate unsigned type, so comparing types
  // alone would reject a plain 5.
  const bool numberOk = type == nlohmann::json::value_t::number_integer && it->is_number_integer();
  if (it->type() != type && !numberOk) throw ProgressionError(fmt::format("{}: \"{}\" has the wrong type", where, key));
  return *it;
}

}  // namespace

bool LevelsBlockConfig::TryGetLevel(const std::string& id, std::shared_ptr<LevelConfig>& level) const {
  int index = -1;
  return TryGetLevel(id, level, index);
}

bool LevelsBlockConfig::TryGetLevel(const std::string& id, std::shared_ptr<LevelConfig>& level, int& index) const {
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    // No null check is needed: FromJson adds only levels it has just created.
    if (levels_[i]->ID() == id) {
      level = levels_[i];
      index = static_cast<int>(i);
      return true;
    }
  }
  level = nullptr;
  index = -1;
  return false;
}

LevelsProgression LevelsProgression::FromJson(const nlohmann::json& given) {
  using Type = nlohmann::json::value_t;
  nlohmann::json parsed;
  // Points at the argument or at the text parsed below, which avoids copying a document that is
  // already parsed.
  const nlohmann::json* value = &given;
  if (given.is_string()) {
    try {
      parsed = nlohmann::json::parse(given.get<std::string>());
    } catch (const nlohmann::json::exception& error) {
      throw ProgressionError(fmt::format("not JSON: {}", error.what()));
    }
    value = &parsed;
  }
  if (!value->is_object()) throw ProgressionError("not a JSON object");

  LevelsProgression progression;
  if (const auto& name = Field(*value, "name", Type::string, "the progression"); !name.is_null()) {
    progression.name_ = name.get<std::string>();
  }
  // Shared by all blocks, so an id repeated in another block is refused as well.
  std::unordered_set<std::string> seen;
  for (const auto& blockJson : Field(*value, "blocks", Type::array, "the progression")) {
    if (!blockJson.is_object()) throw ProgressionError("a block is not an object");
    LevelsBlockConfig block;
    // Read before the other fields because their error messages name the block by it.
    if (const auto& name = Field(blockJson, "name", Type::string, "a block"); !name.is_null()) {
      block.name_ = name.get<std::string>();
    }
    if (const auto& required = Field(blockJson, "completeLevelsRequired", Type::number_integer, block.name_);
        !required.is_null()) {
      block.completeLevelsRequired_ = required.get<std::int32_t>();
    }
    for (const auto& levelJson : Field(blockJson, "levels", Type::array, block.name_)) {
      if (!levelJson.is_object())
        throw ProgressionError(fmt::format("block '{}': a level is not an object", block.name_));
      const auto& id = Field(levelJson, "id", Type::string, "a level");
      if (id.is_null()) throw ProgressionError(fmt::format("block '{}': a level has no \"id\"", block.name_));
      auto level = std::make_shared<LevelConfig>();
      level->id_ = id.get<std::string>();
      const std::string where = fmt::format("level '{}'", level->id_);
      if (!seen.insert(level->id_).second) throw ProgressionError(fmt::format("{} is listed twice", where));
      // Field allows a single JSON type, but a level type may be a number or a string, so it is
      // looked up directly.
      if (const auto it = levelJson.find("type"); it != levelJson.end() && !it->is_null()) {
        level->type_ = static_cast<LevelType>(MemberIndex(*it, kLevelTypeNames, "level type"));
      }
      if (const auto& keys = Field(levelJson, "countKeys", Type::number_integer, where); !keys.is_null()) {
        level->countKeys_ = keys.get<std::int32_t>();
      }
      if (const auto& gift = Field(levelJson, "isHaveGift", Type::boolean, where); !gift.is_null()) {
        level->isHaveGift_ = gift.get<bool>();
      }
      if (const auto& categories = Field(levelJson, "categories", Type::array, where); !categories.is_null()) {
        // Clears the three default None entries. A missing list keeps them, while an empty array
        // leaves the level with no categories.
        level->categories_.clear();
        for (const auto& category : categories) {
          level->categories_.push_back(
              static_cast<LevelConfig::LevelCategory>(MemberIndex(category, kLevelCategoryNames, "category")));
        }
      }
      block.levels_.push_back(std::move(level));
    }
    progression.blocks_.push_back(std::move(block));
  }
  // Blocks alone are not enough: a progression whose blocks are all empty is refused too.
  if (seen.empty()) throw ProgressionError("it has no levels");
  return progression;
}

std::shared_ptr<LevelConfig> LevelsProgression::GetNextLevelConfig(const std::string& levelId) const {
  for (const auto& block : blocks_) {
    std::shared_ptr<LevelConfig> level;
    int index = -1;
    if (block.TryGetLevel(levelId, level, index)) {
      // In a block of three levels, index 2 gives 3 < 3, which is false, so the answer is null and
      // the search does not go on to the next block.
      return index + 1 < static_cast<int>(block.Levels().size()) ? block.Levels()[index + 1] : nullptr;
    }
  }
  return nullptr;
}

std::shared_ptr<LevelConfig> LevelsProgression::FindLevel(const std::string& levelId) const {
  std::shared_ptr<LevelConfig> level;
  for (const auto& block : blocks_) {
    if (block.TryGetLevel(levelId, level)) return level;
  }
  return nullptr;
}

const LevelsBlockConfig* LevelsProgression::FindBlock(const std::string& levelId) const {
  std::shared_ptr<LevelConfig> level;
  for (const auto& block : blocks_) {
    // The pointer leads into blocks_, so do not keep it across DropLevels, which may move or erase
    // blocks.
    if (block.TryGetLevel(levelId, level)) return &block;
  }
  return nullptr;
}

std::vector<std::string> LevelsProgression::DropLevels(const std::function<bool(const LevelConfig&)>& drop) {
  std::vector<std::string> dropped;
  std::erase_if(blocks_, [&](LevelsBlockConfig& block) {
    // Noted before the levels go, to tell a block emptied by this call from one that was already
    // empty. With blocks [A, B], [C] and [], dropping C leaves [A, B] and [].
    const bool hadLevels = !block.levels_.empty();
    std::erase_if(block.levels_, [&](const std::shared_ptr<LevelConfig>& level) {
      if (!drop(*level)) return false;
      dropped.push_back(level->ID());
      return true;
    });
    return hadLevels && block.levels_.empty();
  });
  return dropped;
}

int LevelsProgression::LevelsCount() const {
  int count = 0;
  for (const auto& block : blocks_) count += static_cast<int>(block.Levels().size());
  return count;
}

}  // namespace Quarnel::Pellion
