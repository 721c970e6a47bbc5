/*
 * Turns the daily-challenge state into JSON and back, and changes it through setters that save.
 * ToJson and Populate use the same keys, so a key renamed in only one of them loses its stored
 * value at the next load. Populate fills the fields without saving, while a change made through a
 * setter reaches the field first and then calls Save, so the record already holds the new value
 * when it is saved.
 */
#include "save/ChallengeSaveData.h"

#include <algorithm>

namespace Quarnel::Pellion {

nlohmann::ordered_json ChallengeSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_unlockedChallengeLevels"] = _unlockedChallengeLevels;
  auto stars = nlohmann::ordered_json::object();
  // Written as numbers, Golden as 1 and Gem as 2, so renumbering the enum would change what
  // existing saves mean.
  for (const auto& [level, star] : _dailyStars) stars[level] = static_cast<int>(star);
  json["_dailyStars"] = std::move(stars);
  json["_isChallengeUnlocked"] = _isChallengeUnlocked;
  json["_firstTimeOpenChallengeDate"] =
      _firstTimeOpenChallengeDate ? nlohmann::ordered_json(_firstTimeOpenChallengeDate->ToIso()) : nullptr;
  json["_isChallengeInitialized"] = _isChallengeInitialized;
  return json;
}

void ChallengeSaveData::Populate(const nlohmann::ordered_json& object) {
  using JsonFields::Read;
  Read(object, "_unlockedChallengeLevels", _unlockedChallengeLevels);
  // A missing or null member leaves the stars as they are. The map is not cleared first.
  if (const auto* stars = JsonFields::Member(object, "_dailyStars"); stars && !stars->is_null()) {
    JsonFields::RequireObject(*stars, "_dailyStars");
    for (const auto& [level, star] : stars->items()) {
      _dailyStars.Set(level, JsonFields::ToEnum(star, "_dailyStars", kStarTypeNames));
    }
  }
  Read(object, "_isChallengeUnlocked", _isChallengeUnlocked);
  Read(object, "_firstTimeOpenChallengeDate", _firstTimeOpenChallengeDate);
  Read(object, "_isChallengeInitialized", _isChallengeInitialized);
}

void ChallengeSaveData::UnlockChallengeLevel(const std::string& levelID) {
  // A repeat returns before Save, so it adds neither a duplicate nor another save.
  if (IsChallengeLevelUnlocked(levelID)) return;
  _unlockedChallengeLevels.push_back(levelID);
  Save();
}

bool ChallengeSaveData::IsChallengeLevelUnlocked(const std::string& levelID) const {
  return std::find(_unlockedChallengeLevels.begin(), _unlockedChallengeLevels.end(), levelID) !=
         _unlockedChallengeLevels.end();
}

void ChallengeSaveData::AddDailyStar(const std::string& levelID, UIChallengeCellStarType starType) {
  // Presence counts, not the value: a level stored as None also keeps its entry when Golden comes
  // later.
  if (_dailyStars.Contains(levelID)) return;
  _dailyStars.Set(levelID, starType);
  Save();
}

UIChallengeCellStarType ChallengeSaveData::GetDailyStarType(const std::string& levelID) const {
  const auto* star = _dailyStars.Find(levelID);
  return star ? *star : UIChallengeCellStarType::None;
}

void ChallengeSaveData::SetIsChallengeUnlocked(bool value) {
  _isChallengeUnlocked = value;
  Save();
}

void ChallengeSaveData::SetFirstTimeOpenChallengeDate(std::optional<DateTime> value) {
  _firstTimeOpenChallengeDate = value;
  Save();
}

void ChallengeSaveData::SetIsChallengeInitialized(bool value) {
  _isChallengeInitialized = value;
  Save();
}

}  // namespace Quarnel::Pellion
