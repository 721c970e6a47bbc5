#pragma once
// The settings assets that the content catalogue reads: what an editor would have authored.
#include "data/DailyChallenge.h"
#include "data/LevelPreset.h"
#include "data/SceneDioramaDescriptor.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class ContentSettings {
 public:
  // Object templates of the tutorial visuals, by template name.
  std::string tutorialGameplayMessageTemplate;
  std::string tutorialGameplayMessageWithoutPaddingsTemplate;
  std::string tutorialHandTemplate;
  std::string hardTutorialBackground;
  std::vector<std::shared_ptr<const LevelPreset>> tutorialLevels;
  std::vector<std::shared_ptr<const LevelPreset>> availableLevels;
  std::vector<std::shared_ptr<SceneDioramaDescriptor>> sceneDioramaDescriptors;
  std::vector<std::shared_ptr<const DailyChallenge>> dailyChallenges;
  std::string dailyChallengeTutorialLevelId;
  // The progression that ships with the game: used when the remote one is missing or cannot be used.
  nlohmann::json defaultLevelsProgression;

  const std::vector<std::shared_ptr<const LevelPreset>>& TutorialLevels() const { return tutorialLevels; }
  const std::vector<std::shared_ptr<const LevelPreset>>& AvailableLevels() const { return availableLevels; }
  const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& SceneDioramaDescriptors() const {
    return sceneDioramaDescriptors;
  }
  const std::vector<std::shared_ptr<const DailyChallenge>>& DailyChallenges() const { return dailyChallenges; }
  const std::string& DailyChallengeTutorialLevelId() const { return dailyChallengeTutorialLevelId; }
};

class PlaygroundSettings {
 public:
  PlaygroundSettings(std::string playgroundName, std::string sceneName)
      : playgroundName(std::move(playgroundName)), sceneName(std::move(sceneName)) {}
  virtual ~PlaygroundSettings() = default;
  const std::string& Name() const { return playgroundName; }
  const std::string& SceneName() const { return sceneName; }

  std::string playgroundName;
  std::string sceneName;
};

class PlaygroundsSettings {
 public:
  // The first entry with this name; null when none.
  std::shared_ptr<const PlaygroundSettings> GetSettings(const std::string& name) const;
  // The first entry of settings type T (with that name).
  template <class T>
  std::shared_ptr<const T> GetSettings() const {
    for (const auto& entry : availablePlaygrounds) {
      if (auto typed = std::dynamic_pointer_cast<const T>(entry)) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::shared_ptr<const T> GetSettings(const std::string& name) const {
    for (const auto& entry : availablePlaygrounds) {
      if (auto typed = std::dynamic_pointer_cast<const T>(entry); typed && entry->Name() == name) return typed;
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<const PlaygroundSettings>> availablePlaygrounds;
};

struct SoundSettings {
  std::string key;
  std::string audioClip;  // the clip's asset name
  float volume = 1;
};

class SoundsSettings {
 public:
  // The last entry with this key (exact comparison); null when none.
  const SoundSettings* GetSound(const std::string& key) const;
  std::vector<SoundSettings> availableSounds;
};

class GlobalSettings {
 public:
  const PlaygroundsSettings& Playgrounds() const { return playgroundsSettings; }
  const ContentSettings& Content() const { return contentSettings; }
  const SoundsSettings& Sounds() const { return soundsSettings; }
  bool IsContentOpenDebug() const { return isContentOpen; }
  bool IsPuzzleIdLabelEnabled() const { return isPuzzleIdLabelEnabled; }

  PlaygroundsSettings playgroundsSettings;
  ContentSettings contentSettings;
  SoundsSettings soundsSettings;
  bool isContentOpen = false;
  bool isPuzzleIdLabelEnabled = false;
};

}  // namespace Quarnel::Pellion
