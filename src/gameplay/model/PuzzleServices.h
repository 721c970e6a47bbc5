#pragma once
// What the rules ask of the rest of the game: two remote switches, the level's save record and its
// analytics. The rules are plain objects; whoever owns a puzzle supplies these. The defaults answer as if
// no remote key, inventory or analytics answered.
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class PuzzleSaveData;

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
  virtual engine::Task<std::shared_ptr<PuzzleSaveData>> GetPuzzleSaveDataAsync(std::string /*levelID*/) {
    co_return nullptr;
  }
  virtual void LogChunkStarted(const std::string& /*levelID*/, int /*number*/) {}
  virtual void LogChunkCompleted(const std::string& /*levelID*/, int /*number*/, int /*undosCount*/,
                                 int /*doubleTapUndosCount*/, int /*deadlocksCount*/) {}
};

}  // namespace Quarnel::Pellion
