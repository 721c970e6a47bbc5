/*
 * Keeps the lists of completed and started levels, with two counters, and saves them through the
 * base class. Completed levels are held twice: the vector is saved and keeps their order, and the
 * set answers IsLevelComplete without a scan. Completing a level adds it to both and drops it from
 * the started list.
 */
#pragma once
// Level progress: Saves/progressData.
#include "save/SaveRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quarnel::Pellion {

class ProgressSaveData final : public SaveRecord {
 public:
  explicit ProgressSaveData(std::shared_ptr<ISaver> saver) : SaveRecord(std::move(saver)) {}

  std::string FileName() const override { return "progressData"; }
  nlohmann::ordered_json ToJson() const override;
  // Also rebuilds CompletedLevelsSet from the completed levels.
  void Populate(const nlohmann::ordered_json& object) override;

  const std::vector<std::string>& CompletedLevels() const { return _completedLevels; }
  const std::vector<std::string>& LevelsInProgress() const { return _levelsInProgress; }
  int CompletedLevelsCount() const { return static_cast<int>(_completedLevels.size()); }
  // Follows the list of distinct levels, not the running total: 1 with none completed, and
  // unchanged when a level is completed again.
  int LevelNumber() const { return CompletedLevelsCount() + 1; }
  std::int32_t TotalLevelsCompleteCount() const { return _totalLevelsCompleteCount; }
  std::int32_t IndexPlayedLevel() const { return _indexPlayedLevel; }
  void SetIndexPlayedLevel(std::int32_t value);

  const std::unordered_set<std::string>& CompletedLevelsSet() const { return completedLevelsSet_; }
  void SetCompletedLevelsSet(std::unordered_set<std::string> set) { completedLevelsSet_ = std::move(set); }
  const std::optional<std::string>& LastStartedCollectionLevelId() const { return lastStartedCollectionLevelId_; }
  void SetLastStartedCollectionLevelId(std::optional<std::string> id) { lastStartedCollectionLevelId_ = std::move(id); }

  void SetLevelInProgress(const std::string& levelID);
  bool IsLevelInProgress(const std::string& levelID) const;
  // Forgets the level's progress and, once that is saved, deletes its puzzle file. An id that cannot name
  // a file is logged and no file is touched.
  void ResetLevelProgress(const std::string& levelID);
  // Completing one level twice leaves one list entry but adds 2 to _totalLevelsCompleteCount. For
  // a level in progress, the save made by the reset already holds the completed entry before the
  // puzzle file is deleted.
  void CompleteLevel(const std::string& levelID);
  bool IsLevelComplete(const std::string& levelID) const { return completedLevelsSet_.contains(levelID); }

 private:
  std::vector<std::string> _levelsInProgress;
  std::vector<std::string> _completedLevels;
  std::int32_t _totalLevelsCompleteCount = 0;
  std::int32_t _indexPlayedLevel = 0;

  // ToJson writes neither this set nor the id below: the set is derived from _completedLevels, and
  // the id lasts only as long as this object.
  std::unordered_set<std::string> completedLevelsSet_;
  std::optional<std::string> lastStartedCollectionLevelId_;
};

}  // namespace Quarnel::Pellion
