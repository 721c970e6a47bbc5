#include "save/ProgressSaveData.h"

#include "engine/log/Log.h"
#include "save/JsonFields.h"
#include "save/SavePaths.h"

#include <algorithm>

namespace Quarnel::Pellion {

nlohmann::ordered_json ProgressSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_levelsInProgress"] = _levelsInProgress;
  json["_completedLevels"] = _completedLevels;
  json["_totalLevelsCompleteCount"] = _totalLevelsCompleteCount;
  json["_indexPlayedLevel"] = _indexPlayedLevel;
  return json;
}

void ProgressSaveData::Populate(const nlohmann::ordered_json& object) {
  using JsonFields::Read;
  Read(object, "_levelsInProgress", _levelsInProgress);
  Read(object, "_completedLevels", _completedLevels);
  Read(object, "_totalLevelsCompleteCount", _totalLevelsCompleteCount);
  Read(object, "_indexPlayedLevel", _indexPlayedLevel);
  completedLevelsSet_ = {_completedLevels.begin(), _completedLevels.end()};
}

void ProgressSaveData::SetIndexPlayedLevel(std::int32_t value) {
  _indexPlayedLevel = value;
  Save();
}

void ProgressSaveData::SetLevelInProgress(const std::string& levelID) {
  if (IsLevelInProgress(levelID)) return;
  _levelsInProgress.push_back(levelID);
  Save();
}

bool ProgressSaveData::IsLevelInProgress(const std::string& levelID) const {
  return std::find(_levelsInProgress.begin(), _levelsInProgress.end(), levelID) != _levelsInProgress.end();
}

void ProgressSaveData::ResetLevelProgress(const std::string& levelID) {
  const auto it = std::find(_levelsInProgress.begin(), _levelsInProgress.end(), levelID);
  if (it == _levelsInProgress.end()) return;
  _levelsInProgress.erase(it);
  // The puzzle file goes only once the saved progress no longer lists the level: until then the file
  // still holds the progress that the saved list points at (a full disk fails the save, and deletions
  // still work there). A puzzle file left behind is harmless: it is read only while its level is in
  // progress.
  if (!Save()) return;
  if (!SavePaths::IsSafeFileName(levelID)) {
    engine::log::Error("Level id '{}' cannot name a save file; no puzzle file is deleted", levelID);
    return;
  }
  try {
    _saver->Remove(SavePaths::Puzzle(levelID));
  } catch (const std::exception& error) {
    engine::log::Error("Could not delete the puzzle save of '{}': {}", levelID, error.what());
  }
}

void ProgressSaveData::CompleteLevel(const std::string& levelID) {
  if (completedLevelsSet_.insert(levelID).second) _completedLevels.push_back(levelID);
  ResetLevelProgress(levelID);
  ++_totalLevelsCompleteCount;
  Save();
}

}  // namespace Quarnel::Pellion
