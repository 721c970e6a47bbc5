#pragma once
// One level of the progression: its id, its kind and its categories.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class LevelPreset;

enum class LevelType { Default = 0, Rewarded = 1, Premium = 2, Tutorial = 3, Daily = 4, Scene = 5 };

class LevelConfig {
 public:
  enum class LevelCategory : std::int32_t {
    None = 0,
    Interesting = 1,
    Cartoons = 2,
    Food = 3,
    Flowers = 4,
    Animals = 5,
    Birds = 6,
    Desserts = 7,
    Entertainment = 8,
    SeaLife = 9,
    PopCulture = 10,
    Accessories = 11,
    Places = 12,
    SciFi = 13,
    ChillOut = 14,
    Sport = 15,
    Space = 16,
    Fantasy = 17,
    Transport = 18,
    Hobbies = 19,
    Electronics = 20,
    Gardening = 21,
    Travel = 22,
    Style = 23,
    People = 24,
    Holidays = 25,
    Learn = 26,
  };

  // As the progression reader makes it: three None categories.
  LevelConfig() = default;
  // An ad-hoc config for a level opened outside the progression.
  LevelConfig(std::string id, LevelType type) : id_(std::move(id)), type_(type) {}

  const std::string& ID() const { return id_; }
  LevelType Type() const { return type_; }
  const std::vector<LevelCategory>& Categories() const { return categories_; }
  std::int32_t CountKeys() const { return countKeys_; }
  bool IsHaveGift() const { return isHaveGift_; }
  int Number() const { return number_; }
  void SetNumber(int number) { number_ = number; }
  int LevelNumberInCategory() const { return levelNumberInCategory_; }
  void SetLevelNumberInCategory(int number) { levelNumberInCategory_ = number; }

  // The level's asset from the game's catalogue, cached once found; logs "There is no level preset for
  // ID '<id>'" and returns null while there is none.
  std::shared_ptr<const LevelPreset> Preset() const;

 private:
  friend class LevelsProgression;

  std::string id_;
  LevelType type_ = LevelType::Default;
  std::int32_t countKeys_ = 0;
  bool isHaveGift_ = false;
  std::vector<LevelCategory> categories_{LevelCategory::None, LevelCategory::None, LevelCategory::None};

  mutable std::shared_ptr<const LevelPreset> preset_;
  int number_ = 0;
  int levelNumberInCategory_ = 0;
};

inline constexpr std::array<const char*, 6> kLevelTypeNames{"Default",  "Rewarded", "Premium",
                                                            "Tutorial", "Daily",    "Scene"};
inline constexpr std::array<const char*, 27> kLevelCategoryNames{
    "None",      "Interesting",   "Cartoons", "Food",       "Flowers",     "Animals", "Birds",
    "Desserts",  "Entertainment", "SeaLife",  "PopCulture", "Accessories", "Places",  "SciFi",
    "ChillOut",  "Sport",         "Space",    "Fantasy",    "Transport",   "Hobbies", "Electronics",
    "Gardening", "Travel",        "Style",    "People",     "Holidays",    "Learn"};

}  // namespace Quarnel::Pellion
