/*
 * Decides at construction which level progression is played and indexes it for lookups by id,
 * position and number. The remote progression is tried first, stripped of levels without an asset,
 * and the built-in one takes over when it fails. The lookups must be filled before the onboarding
 * ids can be resolved, as those are matched against the progression's levels. The query methods
 * then read these tables, and the diorama queries combine them with the player's saved progress.
 */
#include "data/ContentManager.h"

#include "engine/log/Log.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "save/ProgressSaveData.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace Quarnel::Pellion {
namespace {

using Category = LevelConfig::LevelCategory;

// A category without a row here makes CategoryKey return an empty string.
std::map<Category, std::string> CategoryKeys() {
  return {{Category::Interesting, "NewMain_Category_000"}, {Category::Cartoons, "NewMain_Category_033"},
          {Category::Food, "NewMain_Category_002"},        {Category::Flowers, "NewMain_Category_037"},
          {Category::Animals, "NewMain_Category_005"},     {Category::Birds, "NewMain_Category_032"},
          {Category::Desserts, "NewMain_Category_034"},    {Category::Entertainment, "NewMain_Category_036"},
          {Category::SeaLife, "NewMain_Category_006"},     {Category::PopCulture, "NewMain_Category_003"},
          {Category::Accessories, "NewMain_Category_031"}, {Category::Places, "NewMain_Category_042"},
          {Category::SciFi, "NewMain_Category_021"},       {Category::ChillOut, "NewMain_Category_045"},
          {Category::Sport, "NewMain_Category_004"},       {Category::Space, "NewMain_Category_043"},
          {Category::Fantasy, "NewMain_Category_016"},     {Category::Transport, "NewMain_Category_001"},
          {Category::Hobbies, "NewMain_Category_039"},     {Category::Electronics, "NewMain_Category_035"},
          {Category::Gardening, "NewMain_Category_038"},   {Category::Travel, "NewMain_Category_013"},
          {Category::Style, "NewMain_Category_044"},       {Category::People, "NewMain_Category_041"},
          {Category::Holidays, "NewMain_Category_040"},    {Category::Learn, "NewMain_Category_046"}};
}

// The remote value as JSON. A value that no service could read as JSON is read again as its text, so
// that the reason it cannot be used is told.
std::optional<nlohmann::json> RemoteProgression(Foundation::IRemoteConfig* remote) {
  std::optional<nlohmann::json> value;
  if (!remote) return value;
  if (remote->TryGetValue(Foundation::RemoteConfigKeys::LevelProgression, value)) return value;
  std::string text;
  // The text is returned as a JSON string, not parsed here; FromJson receives it and its
  // ProgressionError gives the reason. An empty text counts as no value.
  if (remote->TryGetValue(Foundation::RemoteConfigKeys::LevelProgression, text) && !text.empty()) return text;
  return std::nullopt;
}

// A configuration ahead of the installed build may name levels that it does not have: they are left
// out, the rest keeps its order and numbering.
LevelsProgression WithoutUnknownLevels(LevelsProgression progression, const ContentSettings& settings) {
  std::unordered_set<std::string> known;
  for (const auto& preset : settings.AvailableLevels()) {
    if (preset) known.insert(preset->ID());
  }
  // DropLevels changes the progression in place and returns the ids it removed.
  const auto dropped = progression.DropLevels([&](const LevelConfig& level) { return !known.contains(level.ID()); });
  if (!dropped.empty()) {
    std::string names;
    for (const auto& id : dropped) names += (names.empty() ? "'" : ", '") + id + "'";
    // Caught in ReadProgression, which then plays the built-in progression instead of one without
    // levels.
    if (progression.LevelsCount() == 0) throw ProgressionError("none of its levels is in this build: " + names);
    engine::log::Warning("The remote level progression names levels that this build does not have, left out: {}",
                         names);
  }
  return progression;
}

// Tries the remote progression, then the built-in one, then settles for a default-constructed one,
// so that a ProgressionError from either source does not stop the start-up. Only the remote one
// passes through WithoutUnknownLevels. Exceptions of other types are not caught here.
LevelsProgression ReadProgression(const ContentSettings& settings, Foundation::IRemoteConfig* remote) {
  const std::optional<nlohmann::json> value = RemoteProgression(remote);
  if (value && !value->is_null()) {
    try {
      return WithoutUnknownLevels(LevelsProgression::FromJson(*value), settings);
    } catch (const ProgressionError& error) {
      engine::log::Warning("The remote level progression cannot be used ({}); the built-in one is played",
                           error.what());
    }
  } else {
    // Reached both when the service has no value and when the value is JSON null.
    engine::log::Warning("No remote level progression; the built-in one is played");
  }
  try {
    return LevelsProgression::FromJson(settings.defaultLevelsProgression);
  } catch (const ProgressionError& error) {
    engine::log::Error("The built-in level progression cannot be used either: {}", error.what());
    return {};
  }
}

// The onboarding ids: a JSON array, or the text of one; null or unreadable counts as none.
std::vector<std::string> ReadOnboarding(Foundation::IRemoteConfig* remote) {
  std::optional<nlohmann::json> value;
  if (!remote || !remote->TryGetValue(Foundation::RemoteConfigKeys::OnboardingProgression, value) || !value) return {};
  try {
    // A service may deliver the array itself or a string that holds it: the text ["a","b"] is
    // parsed and gives the ids a and b.
    const auto list = value->is_string() ? nlohmann::json::parse(value->get<std::string>()) : *value;
    // One element that is not a string makes the conversion throw, which drops the whole list, not
    // just that element.
    if (!list.is_null()) return list.get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception& error) {
    engine::log::Warning("The remote onboarding progression cannot be used: {}", error.what());
  }
  return {};
}

}  // namespace

// The members are initialized in the order of their declaration, and settings_ has to stay ahead
// of levelsProgression_ and sceneDioramasLookup_, which are built from it. `settings` must not be
// null, since its content is read right away.
ContentManager::ContentManager(std::shared_ptr<const GlobalSettings> settings, Foundation::IRemoteConfig* remote,
                               std::shared_ptr<const ProgressSaveData> progress)
    : settings_(std::move(settings)),
      progress_(std::move(progress)),
      levelsProgression_(ReadProgression(settings_->Content(), remote)),
      sceneDioramasLookup_(settings_->Content().SceneDioramaDescriptors(), remote),
      categoryDict_(CategoryKeys()) {
  // Must run before the onboarding loop, because GetLevelConfig searches the table filled here.
  // Onboarding ids that the progression lacks are skipped without a message; the others keep their
  // order.
  BuildLevelsLookup();
  for (const auto& id : ReadOnboarding(remote)) {
    if (auto config = GetLevelConfig(id)) onboardingLevels_.push_back(std::move(config));
  }
}

void ContentManager::BuildLevelsLookup() {
  for (const auto& block : levelsProgression_.Blocks()) {
    for (const auto& level : block.Levels()) {
      // Positions run on across the blocks. With blocks of 3 and 2 levels, the first level of the
      // second block finds 3 entries, so it gets index 3 and number 4.
      const int position = static_cast<int>(levelsLookup_.configsByIndex.size());
      levelsLookup_.configsById.emplace(level->ID(), level);
      levelsLookup_.configsByIndex.push_back(level);
      levelsLookup_.numberById.emplace(level->ID(), position + 1);
    }
  }
  // Presets come from the available levels, not from the progression, so GetLevelPreset also finds
  // a level that the progression does not use. The first preset of a repeated id is kept.
  for (const auto& preset : Settings().AvailableLevels()) {
    if (preset) levelsLookup_.presetsById.try_emplace(preset->ID(), preset);
  }
}

std::string ContentManager::CategoryKey(LevelConfig::LevelCategory category) const {
  const auto it = categoryDict_.find(category);
  return it == categoryDict_.end() ? std::string() : it->second;
}

std::shared_ptr<LevelConfig> ContentManager::GetLevelConfig(const std::string& id) const {
  const auto it = levelsLookup_.configsById.find(id);
  return it == levelsLookup_.configsById.end() ? nullptr : it->second;
}

// For an unknown id the result is null and `levelNumber` is set to 0.
std::shared_ptr<LevelConfig> ContentManager::GetLevelConfig(const std::string& id, int& levelNumber) const {
  levelNumber = GetLevelNumber(id);
  return GetLevelConfig(id);
}

// Takes the zero-based position, not the level number: number 1 is index 0. An index out of range
// gives null.
std::shared_ptr<LevelConfig> ContentManager::GetLevelConfig(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= LevelsCount()) return nullptr;
  return levelsLookup_.configsByIndex[levelIndex];
}

// Numbers start at 1, which leaves 0 free to mean that the progression does not hold the id.
int ContentManager::GetLevelNumber(const std::string& id) const {
  const auto it = levelsLookup_.numberById.find(id);
  return it == levelsLookup_.numberById.end() ? 0 : it->second;
}

std::shared_ptr<const LevelPreset> ContentManager::GetLevelPreset(const std::string& id) const {
  const auto it = levelsLookup_.presetsById.find(id);
  return it == levelsLookup_.presetsById.end() ? nullptr : it->second;
}

bool ContentManager::IsLevelOnboarding(const std::string& id) const {
  return std::any_of(onboardingLevels_.begin(), onboardingLevels_.end(),
                     [&id](const auto& level) { return level->ID() == id; });
}

std::shared_ptr<const DailyChallenge> ContentManager::FindChallengeForLevel(const std::string& levelID) const {
  for (const auto& month : Settings().DailyChallenges()) {
    if (month && month->IsContainsId(levelID)) return month;
  }
  engine::log::Warning("Daily challenge for level id '{}' not found", levelID);
  return nullptr;
}

// The month's begin date plus the level's day index: a month that begins on 1 March gives 5 March
// for day index 4. MaxValue marks a level that no month holds.
DateTime ContentManager::FindChallengeBeginDateForLevel(const std::string& levelID) const {
  const auto month = FindChallengeForLevel(levelID);
  if (!month) return DateTime::MaxValue();
  return month->BeginDate().AddDays(month->GetDayIndex(levelID));
}

DateTime ContentManager::FindChallengeEndDateForLevel(const std::string& levelID) const {
  const DateTime begin = FindChallengeBeginDateForLevel(levelID);
  // The marker is handed on without adding to it, so callers can test both dates for MaxValue in
  // the same way.
  if (begin == DateTime::MaxValue()) return begin;
  return begin.AddHours(24);
}

// Without progress data no level counts as complete.
bool ContentManager::IsComplete(const std::string& levelID) const {
  return progress_ && progress_->IsLevelComplete(levelID);
}

// Gives the first level of the sequence that is not complete, passing over empty entries. `level`
// is cleared first, so it is null whenever the result is false: for a null descriptor, or when
// nothing is left to play.
bool ContentManager::TryGetNextLevelForSceneDiorama(const SceneDioramaDescriptor* descriptor,
                                                    std::shared_ptr<const LevelPreset>& level) const {
  level = nullptr;
  if (!descriptor) return false;
  for (const auto& entry : descriptor->Sequence()) {
    if (entry && !IsComplete(entry->ID())) {
      level = entry;
      return true;
    }
  }
  return false;
}

// Tells whether a level is open to play: not complete itself, and either first in its diorama or
// directly after a complete level. For the sequence a, b, c with only a complete, b gives true and
// c false.
bool ContentManager::IsLevelNextInSceneDiorama(const std::string& levelID) const {
  if (IsComplete(levelID)) return false;
  std::shared_ptr<SceneDioramaDescriptor> descriptor;
  int index = -1;
  if (!TryGetLevelIndexInSceneDiorama(levelID, descriptor, index)) return false;
  if (index == 0) return true;
  // Only the direct predecessor is checked, not the whole run before it. An empty entry there
  // gives false.
  const auto& previous = descriptor->Sequence()[index - 1];
  return previous && IsComplete(previous->ID());
}

// Counts the positions of the sequence, including empty entries; an unknown scene gives 0.
int ContentManager::GetSceneDioramaLevelsCount(const std::string& id) const {
  std::shared_ptr<SceneDioramaDescriptor> descriptor;
  return TryGetDioramaDescriptorBySceneID(id, descriptor) ? static_cast<int>(descriptor->Sequence().size()) : 0;
}

int ContentManager::GetSceneDioramaCompleteLevelsCount(const std::string& id) const {
  std::shared_ptr<SceneDioramaDescriptor> descriptor;
  if (!TryGetDioramaDescriptorBySceneID(id, descriptor)) return 0;
  // An empty entry has no id to look up and is not counted as complete.
  return static_cast<int>(std::count_if(descriptor->Sequence().begin(), descriptor->Sequence().end(),
                                        [this](const auto& level) { return level && IsComplete(level->ID()); }));
}

}  // namespace Quarnel::Pellion
