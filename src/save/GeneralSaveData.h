#pragma once
// The player's settings and hint count: Saves/generalData.
#include "save/SaveRecord.h"

#include <cstdint>
#include <string>

namespace Quarnel::Pellion {

// Where the current level was entered from; memory only.
enum class GameplayEntryPoint {
  Unknown = 0,
  Collection = 1,
  Category = 2,
  Suggested = 3,
  RandomLevel = 4,
  Scenes = 5,
  DailyChallenge = 6,
  Main = 7,
  MainDaily = 8,
};

// Published on the game's bus by every HintsCount assignment, a repeated value included.
struct HintsCountChangedEvent {
  std::int32_t PrevHintsCount = 0;
  std::int32_t CurrentHintsCount = 0;
  std::int32_t DeltaCount() const { return CurrentHintsCount - PrevHintsCount; }
};

class GeneralSaveData final : public SaveRecord {
 public:
  explicit GeneralSaveData(std::shared_ptr<ISaver> saver) : SaveRecord(std::move(saver)) {}

  std::string FileName() const override { return "generalData"; }
  nlohmann::ordered_json ToJson() const override;
  void Populate(const nlohmann::ordered_json& object) override;

  std::int32_t HintsCount() const { return _hintsCount; }
  // Saves, then publishes HintsCountChangedEvent on the game's bus (when it exists).
  void SetHintsCount(std::int32_t count);
  bool IsRateAppShown() const { return _isRateAppShown; }
  void SetIsRateAppShown(bool value);
  bool IsMusicEnabled() const { return _isMusicEnabled; }
  void SetIsMusicEnabled(bool value);
  bool IsSoundsEnabled() const { return _isSoundsEnabled; }
  void SetIsSoundsEnabled(bool value);
  bool IsHapticEnabled() const { return _isHapticEnabled; }
  void SetIsHapticEnabled(bool value);
  bool IsFirstLaunch() const { return _isFirstLaunch; }
  void TrackLaunch();
  const std::string& Style() const { return _style; }
  // A different name is stored, applied through the style manager (when it exists) and saved; the same
  // name (compared exactly) does nothing.
  void SetStyle(const std::string& style);

  GameplayEntryPoint LastGameplayEntryPoint() const { return lastGameplayEntryPoint_; }
  void SetLastGameplayEntryPoint(GameplayEntryPoint point) { lastGameplayEntryPoint_ = point; }

 private:
  std::int32_t _hintsCount = 3;
  bool _isRateAppShown = false;
  bool _isMusicEnabled = true;
  bool _isSoundsEnabled = true;
  bool _isHapticEnabled = true;
  bool _isFirstLaunch = true;
  std::string _style = "default";

  // The game root's links: the bus that hears hint changes and the style manager.
  static void PublishHintsChanged(const HintsCountChangedEvent& event);
  static void ApplyStyle(const std::string& style);

  GameplayEntryPoint lastGameplayEntryPoint_ = GameplayEntryPoint::Unknown;
};

}  // namespace Quarnel::Pellion
