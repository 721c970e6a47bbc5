/*
 * Holds the daily-challenge progress: which levels are unlocked, the star of each level by its id,
 * and a few flags and a date about the feature itself. ToJson and Populate carry that state to and
 * from the save, and the setters defined outside the class call Save when they change it. The two
 * last-started values stand apart, with inline setters that save nothing.
 */
#pragma once
// Daily-challenge state: Saves/challengeData.
#include "save/DateTime.h"
#include "save/JsonFields.h"
#include "save/OrderedMap.h"
#include "save/SaveRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

// The star of a daily level, saved as its number.
enum class UIChallengeCellStarType { None = 0, Golden = 1, Gem = 2 };

// Populate hands this table to JsonFields::ToEnum with each stored star, so keep it in step with
// the enum.
inline constexpr JsonFields::EnumName<UIChallengeCellStarType> kStarTypeNames[] = {
    {UIChallengeCellStarType::None, "None"},
    {UIChallengeCellStarType::Golden, "Golden"},
    {UIChallengeCellStarType::Gem, "Gem"},
};

class ChallengeSaveData final : public SaveRecord {
 public:
  explicit ChallengeSaveData(std::shared_ptr<ISaver> saver) : SaveRecord(std::move(saver)) {}

  // Existing saves are tied to this name; with another one they would no longer be found.
  std::string FileName() const override { return "challengeData"; }
  nlohmann::ordered_json ToJson() const override;
  void Populate(const nlohmann::ordered_json& object) override;

  void UnlockChallengeLevel(const std::string& levelID);
  bool IsChallengeLevelUnlocked(const std::string& levelID) const;
  // The first star of a level stays: a later one is ignored.
  void AddDailyStar(const std::string& levelID, UIChallengeCellStarType starType);
  UIChallengeCellStarType GetDailyStarType(const std::string& levelID) const;

  bool IsChallengeUnlocked() const { return _isChallengeUnlocked; }
  void SetIsChallengeUnlocked(bool value);
  const std::optional<DateTime>& FirstTimeOpenChallengeDate() const { return _firstTimeOpenChallengeDate; }
  void SetFirstTimeOpenChallengeDate(std::optional<DateTime> value);
  bool IsChallengeInitialized() const { return _isChallengeInitialized; }
  void SetIsChallengeInitialized(bool value);

  std::int32_t LastStartedChallengeLevelChallengeId() const { return lastStartedChallengeLevelChallengeId_; }
  void SetLastStartedChallengeLevelChallengeId(std::int32_t v) { lastStartedChallengeLevelChallengeId_ = v; }
  std::int32_t LastStartedLevelChallengeIndex() const { return lastStartedLevelChallengeIndex_; }
  void SetLastStartedLevelChallengeIndex(std::int32_t v) { lastStartedLevelChallengeIndex_ = v; }

 private:
  // UnlockChallengeLevel looks for the id before it appends, so it adds no duplicates; lookups
  // walk the whole list.
  std::vector<std::string> _unlockedChallengeLevels;
  OrderedMap<std::string, UIChallengeCellStarType> _dailyStars;
  bool _isChallengeUnlocked = false;
  // Empty until a date is set or loaded, and written as null while empty.
  std::optional<DateTime> _firstTimeOpenChallengeDate;
  bool _isChallengeInitialized = false;

  // Memory only: ToJson leaves both out, so they are 0 again in a new record.
  std::int32_t lastStartedChallengeLevelChallengeId_ = 0;
  std::int32_t lastStartedLevelChallengeIndex_ = 0;
};

}  // namespace Quarnel::Pellion
