/*
 * Holds one level's play statistics and saves the whole record after each gameplay change. The
 * Increase and Update methods change one counter and call Save, while ToJson and Populate write
 * and read the fields under the same keys. The file path comes from the level id, and the first
 * completed segment also enters the level in the progress record.
 */
#include "save/PuzzleSaveData.h"

#include "save/JsonFields.h"
#include "save/ProgressSaveData.h"
#include "save/SavePaths.h"

namespace Quarnel::Pellion {

// With no progress record, completing a segment marks nothing; the migration lists the level as in
// progress itself.
PuzzleSaveData::PuzzleSaveData(std::string levelID) : SaveRecord(nullptr), _levelID(std::move(levelID)) {}

// The opening time set here is replaced when Populate finds one in the file.
PuzzleSaveData::PuzzleSaveData(std::string levelID, std::shared_ptr<ISaver> saver,
                               std::shared_ptr<ProgressSaveData> progress)
    : SaveRecord(std::move(saver)),
      _levelID(std::move(levelID)),
      _lastOpenTime(DateTime::UtcNow()),
      _progressSaveData(std::move(progress)) {}

// Built from the current id at each call, so SetLevelID also changes which file is written.
std::string PuzzleSaveData::DataPath() const { return SavePaths::Puzzle(_levelID); }

nlohmann::ordered_json PuzzleSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_levelID"] = _levelID;
  json["_lastOpenTime"] = _lastOpenTime.ToIso();
  json["_completedSegments"] = _completedSegments;
  json["_totalUndos"] = _totalUndos;
  json["_totalDoubleTapUndos"] = _totalDoubleTapUndos;
  json["_totalDeadlocks"] = _totalDeadlocks;
  json["_totalWrongLinesErrors"] = _totalWrongLinesErrors;
  json["_totalCompletedLinesErrors"] = _totalCompletedLinesErrors;
  json["_totalIncorrectTriangles"] = _totalIncorrectTriangles;
  json["_totalZoomsButton"] = _totalZoomsButton;
  json["_totalZoomsFingers"] = _totalZoomsFingers;
  return json;
}

void PuzzleSaveData::Populate(const nlohmann::ordered_json& object) {
  using JsonFields::Read;
  // Checked like every field, but the record keeps the id it was opened for: an id in the file that
  // names another level (or none) would send this level's saves to another file, or to none.
  std::string storedID = _levelID;
  Read(object, "_levelID", storedID);
  Read(object, "_lastOpenTime", _lastOpenTime);
  Read(object, "_completedSegments", _completedSegments);
  Read(object, "_totalUndos", _totalUndos);
  Read(object, "_totalDoubleTapUndos", _totalDoubleTapUndos);
  Read(object, "_totalDeadlocks", _totalDeadlocks);
  Read(object, "_totalWrongLinesErrors", _totalWrongLinesErrors);
  Read(object, "_totalCompletedLinesErrors", _totalCompletedLinesErrors);
  Read(object, "_totalIncorrectTriangles", _totalIncorrectTriangles);
  Read(object, "_totalZoomsButton", _totalZoomsButton);
  Read(object, "_totalZoomsFingers", _totalZoomsFingers);
}

void PuzzleSaveData::IncreaseLevelCompletedSegments() {
  // Tested before the increment: at 0 segments the level is marked and the count becomes 1, and at
  // 1 the marking is skipped. The progress list must hold the level, because its puzzle file is
  // read back only while it is in progress.
  if (_completedSegments <= 0 && _progressSaveData) _progressSaveData->SetLevelInProgress(_levelID);
  ++_completedSegments;
  Save();
}

// `count` is the new total, not an amount to add: 5 and then 7 leaves 7.
void PuzzleSaveData::UpdateLevelTotalUndos(std::int32_t count) {
  _totalUndos = count;
  Save();
}

void PuzzleSaveData::UpdateLevelTotalDoubleTapUndos(std::int32_t count) {
  _totalDoubleTapUndos = count;
  Save();
}

void PuzzleSaveData::UpdateLevelTotalDeadlocks(std::int32_t count) {
  _totalDeadlocks = count;
  Save();
}

// Adds one per call, unlike the Update methods, which take a total from the caller.
void PuzzleSaveData::IncreaseLevelTotalIncorrectTriangles() {
  ++_totalIncorrectTriangles;
  Save();
}

void PuzzleSaveData::IncreaseLevelTotalCompletedLinesErrors() {
  ++_totalCompletedLinesErrors;
  Save();
}

void PuzzleSaveData::IncreaseLevelTotalWrongLinesErrors() {
  ++_totalWrongLinesErrors;
  Save();
}

void PuzzleSaveData::IncreaseLevelTotalZoomsButton() {
  ++_totalZoomsButton;
  Save();
}

void PuzzleSaveData::IncreaseLevelTotalZoomsFingers() {
  ++_totalZoomsFingers;
  Save();
}

}  // namespace Quarnel::Pellion
