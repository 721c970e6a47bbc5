#pragma once
// The one tutorial controller of a run (Director::Tutorial). Its state queries keep nothing: each reads
// the saved tutorial counters and the content catalogue at the moment it is asked.
#include <memory>
#include <string>

namespace Quarnel::Pellion {

class LevelPreset;

class TutorialController {
 public:
  // Onboarding and the collection tutorial both complete.
  bool IsMainTutorialComplete() const;
  // Onboarding never completed: the game starts in the first level.
  bool IsOnboardingRequired() const;
  // The level's text hint may show once onboarding is complete.
  bool IsTextHintAvailable() const;

  // The tutorial preset of the progression's first level; null when there is no first level.
  std::shared_ptr<const LevelPreset> GetOnboardingLevelPreset() const;
  // The first tutorial level with this id, else the catalogue's own preset for it (null when none).
  std::shared_ptr<const LevelPreset> GetTutorialLevelPreset(const std::string& id) const;
  // 0 for the progression's first level, -1 for a level outside the progression.
  int GetTutorialLevelIndex(const std::string& id) const;
  // The first level while onboarding is not complete: it is played with its tutorial preset.
  bool IsTutorialLevelAvailable(const std::string& id) const;
};

}  // namespace Quarnel::Pellion
