/*
 * Builds the global settings from the JSON files and sound files of a content folder. The level
 * assets come first, since the diorama sequences and the daily months are lists of ids resolved
 * against them. The shipped progression is kept as raw JSON for a later reader, and a sound gets
 * an entry only if its file exists. Missing files are passed over, while bad content ends the load
 * with an exception.
 */
#include "data/ContentLoader.h"

#include "core/SoundKeys.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace Quarnel::Pellion {
namespace {

using Json = nlohmann::json;
using Presets = std::map<std::string, std::shared_ptr<const LevelPreset>>;

// A missing file gives nullopt, which callers can tell from a file that holds JSON null. Only JSON
// errors are given the file name here; whatever else ReadContentFile throws passes through
// unchanged.
std::optional<Json> ReadJson(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  try {
    return Json::parse(ReadContentFile(file));
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("Cannot read '{}': {}", file.string(), error.what()));
  }
}

// Anything but an array gives no levels instead of an error.
std::vector<std::shared_ptr<const LevelPreset>> Levels(const Json& list, const std::filesystem::path& folder) {
  std::vector<std::shared_ptr<const LevelPreset>> presets;
  if (list.is_array()) {
    for (const auto& entry : list) presets.push_back(ParseLevelPreset(entry, folder));
  }
  return presets;
}

// The levels named by `ids`, from the available ones; an id without an asset gives an empty entry.
std::vector<std::shared_ptr<const LevelPreset>> ByIds(const Json& ids, const Presets& available) {
  std::vector<std::shared_ptr<const LevelPreset>> presets;
  for (const auto& id : ids) {
    const auto it = available.find(id.get<std::string>());
    // The empty entry keeps the later ones in place: ids a, x, b with x unknown give a, null, b,
    // so b stays at index 2. Users of the list must check for null.
    presets.push_back(it == available.end() ? nullptr : it->second);
  }
  return presets;
}

}  // namespace

std::shared_ptr<GlobalSettings> LoadGlobalSettings(const std::filesystem::path& folder) {
  auto settings = std::make_shared<GlobalSettings>();
  ContentSettings& content = settings->contentSettings;
  const auto levelsFile = folder / "content/levels/levels.json";
  try {
    if (const auto levels = ReadJson(levelsFile)) {
      content.availableLevels = Levels(levels->value("availableLevels", Json::array()), folder);
      content.tutorialLevels = Levels(levels->value("tutorialLevels", Json::array()), folder);
      content.dailyChallengeTutorialLevelId = levels->value("dailyChallengeTutorialLevelId", "");
      Presets available;
      // The first asset with a repeated id wins. Tutorial levels are not entered, so a sequence or
      // month that names a level found only among them gets an empty entry.
      for (const auto& preset : content.availableLevels) available.try_emplace(preset->ID(), preset);
      for (const auto& scene : levels->value("sceneDioramaDescriptors", Json::array())) {
        auto descriptor = std::make_shared<SceneDioramaDescriptor>();
        descriptor->id = scene.at("id").get<std::string>();
        // The scene and the icon both fall back to the descriptor's id when the file does not give
        // them.
        descriptor->sceneRef = scene.value("scene", descriptor->id);
        descriptor->icon = scene.value("icon", descriptor->id);
        descriptor->sequence = ByIds(scene.value("sequence", Json::array()), available);
        content.sceneDioramaDescriptors.push_back(std::move(descriptor));
      }
      const auto monthsFile = folder / "content/levels/daily_challenges.json";
      // Read only when levels.json exists; with the one-asset-per-puzzle fallback there are no
      // months.
      if (const auto months = ReadJson(monthsFile)) {
        for (const auto& entry : *months) {
          auto month = std::make_shared<DailyChallenge>();
          month->id = entry.at("id").get<std::int32_t>();
          month->beginDate = entry.at("beginDate").get<std::int64_t>();
          month->levels = ByIds(entry.value("levels", Json::array()), available);
          month->monthIcon = entry.value("monthIcon", "");
          content.dailyChallenges.push_back(std::move(month));
        }
      }
    } else {
      content.availableLevels = LoadLevelPresets(folder);
    }
  } catch (const std::exception& error) {
    // Adds the folder to the message; an error from ReadJson already names its file, so the text
    // then holds both.
    throw std::runtime_error(fmt::format("Cannot read the content of '{}': {}", folder.string(), error.what()));
  }
  // Outside the try block, because the only error expected here is ReadJson's, which names the
  // file by itself.
  if (auto progression = ReadJson(folder / "content/levels/levels_progression.json")) {
    content.defaultLevelsProgression = std::move(*progression);
  }
  for (const char* key : {SoundKeys::BackgroundMusic, SoundKeys::Click, SoundKeys::Correct, SoundKeys::Incorrect,
                          SoundKeys::HintUsed, SoundKeys::LevelComplete}) {
    const auto file = folder / "sounds" / (std::string(key) + ".wav");
    if (std::filesystem::exists(file)) settings->soundsSettings.availableSounds.push_back({key, file.string(), 1});
  }
  return settings;
}

}  // namespace Quarnel::Pellion
