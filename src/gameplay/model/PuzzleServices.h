#pragma once
// What the rules ask of the rest of the game: two remote switches, the level's save record, its
// analytics and the reset of its progress. The rules are plain objects; whoever owns a puzzle supplies
// these. The defaults answer as if no remote key, inventory or analytics answered.
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class PuzzleRecord;

class PuzzleServices {
 public:
  virtual ~PuzzleServices() = default;

  // Remote "is_undo_step_available": wrong lines stay on the board. On while the application host is
  // not configured (no lookup is made then); otherwise an unanswered key reads as off.
  virtual bool IsUndoStepAvailable();
  // Remote "is_fast_undo_enabled": one undo removes every wrong line.
  virtual bool IsFastUndoEnabled() { return false; }
  // The level's record from the inventory: a fresh one when the level is not in progress; null when
  // there is no inventory.
  virtual engine::Task<std::shared_ptr<PuzzleRecord>> GetPuzzleSaveDataAsync(std::string /*levelID*/) {
    co_return nullptr;
  }
  // Takes the level out of the in-progress list and deletes its file.
  virtual void ResetLevelProgress(const std::string& /*levelID*/) {}
  virtual void LogChunkStarted(const std::string& /*levelID*/, int /*number*/) {}
  virtual void LogChunkCompleted(const std::string& /*levelID*/, int /*number*/, int /*undosCount*/,
                                 int /*doubleTapUndosCount*/, int /*deadlocksCount*/) {}
};

// The level's saved progress and statistics, as the rules use them. Increase... and Update... save the
// whole record; the setters change memory only.
class PuzzleRecord {
 public:
  virtual ~PuzzleRecord() = default;
  virtual int CompletedSegments() const = 0;
  virtual void SetCompletedSegments(int value) = 0;
  virtual int TotalUndos() const = 0;
  virtual int TotalDoubleTapUndos() const = 0;
  virtual int TotalDeadlocks() const = 0;
  // Also marks the level in progress the first time.
  virtual void IncreaseLevelCompletedSegments() = 0;
  virtual void UpdateLevelTotalUndos(int count) = 0;
  virtual void UpdateLevelTotalDoubleTapUndos(int count) = 0;
  virtual void UpdateLevelTotalDeadlocks(int count) = 0;
  virtual void IncreaseLevelTotalIncorrectTriangles() = 0;
  virtual void IncreaseLevelTotalCompletedLinesErrors() = 0;
  virtual void IncreaseLevelTotalWrongLinesErrors() = 0;
  virtual void IncreaseLevelTotalZoomsButton() = 0;
  virtual void IncreaseLevelTotalZoomsFingers() = 0;
};

}  // namespace Quarnel::Pellion
