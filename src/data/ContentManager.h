#pragma once
// The content catalogue: which levels exist, in which order, of which kind and category, and their assets.
// Built once at start-up from remote configuration and the settings assets, and only read afterwards.
#include "data/ContentSettings.h"
#include "data/LevelsProgression.h"
#include "data/SceneDioramasLookup.h"
#include "save/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quarnel::Foundation {
class IRemoteConfig;
}

namespace Quarnel::Pellion {

class ProgressSaveData;

struct LevelsLookup {
  std::unordered_map<std::string, std::shared_ptr<LevelConfig>> configsById;
  std::vector<std::shared_ptr<LevelConfig>> configsByIndex;
  std::unordered_map<std::string, int> numberById;
  std::unordered_map<std::string, std::shared_ptr<const LevelPreset>> presetsById;
};

class ContentManager {
 public:
  // Reads "levels_progression", "onboarding_progression" and "scenes_requirements" now, once. A
  // progression that is missing, null, unreadable, without levels or with a repeated id is logged with the
  // reason and the one that ships with the game is used. Its levels that this build has no asset for are
  // left out, with one warning that names them. `remote` may be null (nothing answers); `progress` answers
  // what is complete.
  ContentManager(std::shared_ptr<const GlobalSettings> settings, Foundation::IRemoteConfig* remote,
                 std::shared_ptr<const ProgressSaveData> progress);

  const ContentSettings& Settings() const { return settings_->Content(); }
  const std::vector<std::shared_ptr<const LevelPreset>>& TutorialLevels() const { return Settings().TutorialLevels(); }
  const LevelsProgression& GetLevelsProgression() const { return levelsProgression_; }
  const std::vector<std::shared_ptr<LevelConfig>>& OnboardingLevels() const { return onboardingLevels_; }
  const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& DioramaDescriptors() const {
    return sceneDioramasLookup_.SceneDioramas();
  }
  int LevelsCount() const { return static_cast<int>(levelsLookup_.configsByIndex.size()); }
  // The localization key of a category's display name; empty for None.
  std::string CategoryKey(LevelConfig::LevelCategory category) const;

  std::shared_ptr<LevelConfig> GetLevelConfig(const std::string& id) const;
  std::shared_ptr<LevelConfig> GetLevelConfig(const std::string& id, int& levelNumber) const;
  std::shared_ptr<LevelConfig> GetLevelConfig(int levelIndex) const;
  int GetLevelNumber(const std::string& id) const;
  std::shared_ptr<const LevelPreset> GetLevelPreset(const std::string& id) const;
  bool IsLevelOnboarding(const std::string& id) const;

  // The first month that holds the level; null with a warning when none does.
  std::shared_ptr<const DailyChallenge> FindChallengeForLevel(const std::string& levelID) const;
  DateTime FindChallengeBeginDateForLevel(const std::string& levelID) const;
  DateTime FindChallengeEndDateForLevel(const std::string& levelID) const;

  bool TryGetDioramaDescriptorBySceneID(const std::string& id, std::shared_ptr<SceneDioramaDescriptor>& d) const {
    return sceneDioramasLookup_.TryGetSceneDioramaDescriptorBySceneID(id, d);
  }
  bool TryGetDioramaDescriptorByLevelID(const std::string& levelID, std::shared_ptr<SceneDioramaDescriptor>& d) const {
    return sceneDioramasLookup_.TryGetSceneDioramaDescriptorByLevelID(levelID, d);
  }
  bool TryGetLevelIndexInSceneDiorama(const std::string& levelID, std::shared_ptr<SceneDioramaDescriptor>& d,
                                      int& index) const {
    return sceneDioramasLookup_.TryGetLevelIndexInSceneDiorama(levelID, d, index);
  }
  bool TryGetNextLevelForSceneDiorama(const SceneDioramaDescriptor* descriptor,
                                      std::shared_ptr<const LevelPreset>& level) const;
  bool IsLevelNextInSceneDiorama(const std::string& levelID) const;
  int GetSceneDioramaLevelsCount(const std::string& id) const;
  int GetSceneDioramaCompleteLevelsCount(const std::string& id) const;

 private:
  bool IsComplete(const std::string& levelID) const;
  void BuildLevelsLookup();

  std::shared_ptr<const GlobalSettings> settings_;
  std::shared_ptr<const ProgressSaveData> progress_;
  LevelsProgression levelsProgression_;
  SceneDioramasLookup sceneDioramasLookup_;
  LevelsLookup levelsLookup_;
  std::vector<std::shared_ptr<LevelConfig>> onboardingLevels_;
  std::map<LevelConfig::LevelCategory, std::string> categoryDict_;
};

}  // namespace Quarnel::Pellion
