#pragma once
// One level in progress: Saves/Puzzles/<level id>, from the level's first completed segment until it is
// completed or its progress is reset. The counters are the level's running statistics.
#include "save/DateTime.h"
#include "save/SaveRecord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quarnel::Pellion {

class ProgressSaveData;

class PuzzleSaveData final : public SaveRecord {
 public:
  // Made by the migration: no saver, the smallest date-time.
  explicit PuzzleSaveData(std::string levelID);
  // Made for play: saves through `saver`, records in `progress` that the level is in progress, and was
  // opened now.
  PuzzleSaveData(std::string levelID, std::shared_ptr<ISaver> saver, std::shared_ptr<ProgressSaveData> progress);

  // The level id unchanged.
  std::string FileName() const override { return _levelID; }
  // Raises UnsafeFileNameError for an id that cannot name a file; saving such a record only logs.
  std::string DataPath() const override;
  nlohmann::ordered_json ToJson() const override;
  // Keeps the level id the record was made with, whatever "_levelID" the file holds.
  void Populate(const nlohmann::ordered_json& object) override;

  const std::string& LevelID() const { return _levelID; }
  void SetLevelID(std::string id) { _levelID = std::move(id); }
  const DateTime& LastOpenTime() const { return _lastOpenTime; }
  void SetLastOpenTime(DateTime time) { _lastOpenTime = time; }
  std::int32_t CompletedSegments() const { return _completedSegments; }
  void SetCompletedSegments(std::int32_t v) { _completedSegments = v; }
  std::int32_t TotalUndos() const { return _totalUndos; }
  void SetTotalUndos(std::int32_t v) { _totalUndos = v; }
  std::int32_t TotalDoubleTapUndos() const { return _totalDoubleTapUndos; }
  void SetTotalDoubleTapUndos(std::int32_t v) { _totalDoubleTapUndos = v; }
  std::int32_t TotalDeadlocks() const { return _totalDeadlocks; }
  void SetTotalDeadlocks(std::int32_t v) { _totalDeadlocks = v; }
  std::int32_t TotalWrongLinesErrors() const { return _totalWrongLinesErrors; }
  void SetTotalWrongLinesErrors(std::int32_t v) { _totalWrongLinesErrors = v; }
  std::int32_t TotalCompletedLinesErrors() const { return _totalCompletedLinesErrors; }
  void SetTotalCompletedLinesErrors(std::int32_t v) { _totalCompletedLinesErrors = v; }
  std::int32_t TotalIncorrectTriangles() const { return _totalIncorrectTriangles; }
  void SetTotalIncorrectTriangles(std::int32_t v) { _totalIncorrectTriangles = v; }
  std::int32_t TotalZoomsButton() const { return _totalZoomsButton; }
  void SetTotalZoomsButton(std::int32_t v) { _totalZoomsButton = v; }
  std::int32_t TotalZoomsFingers() const { return _totalZoomsFingers; }
  void SetTotalZoomsFingers(std::int32_t v) { _totalZoomsFingers = v; }

  // The first one marks the level in progress; each saves the record.
  void IncreaseLevelCompletedSegments();
  void UpdateLevelTotalUndos(std::int32_t count);
  void UpdateLevelTotalDoubleTapUndos(std::int32_t count);
  void UpdateLevelTotalDeadlocks(std::int32_t count);
  void IncreaseLevelTotalIncorrectTriangles();
  void IncreaseLevelTotalCompletedLinesErrors();
  void IncreaseLevelTotalWrongLinesErrors();
  void IncreaseLevelTotalZoomsButton();
  void IncreaseLevelTotalZoomsFingers();

 private:
  std::string _levelID;
  DateTime _lastOpenTime;
  std::int32_t _completedSegments = 0;
  std::int32_t _totalUndos = 0;
  std::int32_t _totalDoubleTapUndos = 0;
  std::int32_t _totalDeadlocks = 0;
  std::int32_t _totalWrongLinesErrors = 0;
  std::int32_t _totalCompletedLinesErrors = 0;
  std::int32_t _totalIncorrectTriangles = 0;
  std::int32_t _totalZoomsButton = 0;
  std::int32_t _totalZoomsFingers = 0;

  // Each record keeps the progress record it was made with (one per run), rather than one shared by the
  // whole process, so that a second run in the same process never writes through the first run's record.
  std::shared_ptr<ProgressSaveData> _progressSaveData;
};

}  // namespace Quarnel::Pellion
