#pragma once
// Tutorial counters: Saves/tutorialData.
#include "save/OrderedMap.h"
#include "save/SaveRecord.h"
#include "save/TutorialType.h"

#include <cstdint>

namespace Quarnel::Pellion {

class ProgressSaveData;

class TutorialSaveData final : public SaveRecord {
 public:
  // The migration's form: no progress record, so IsOnboardingCompleted is false.
  explicit TutorialSaveData(std::shared_ptr<ISaver> saver) : SaveRecord(std::move(saver)) {}
  TutorialSaveData(std::shared_ptr<ISaver> saver, std::shared_ptr<ProgressSaveData> progress)
      : SaveRecord(std::move(saver)), progressSave_(std::move(progress)) {}

  std::string FileName() const override { return "tutorialData"; }
  nlohmann::ordered_json ToJson() const override;
  void Populate(const nlohmann::ordered_json& object) override;

  std::int32_t GetShowCount(TutorialType type) const;
  std::int32_t GetCompleteCount(TutorialType type) const;
  bool IsComplete(TutorialType type) const { return GetCompleteCount(type) > 0; }
  void TrackShow(TutorialType type);
  void Complete(TutorialType type);
  // The onboarding tutorial was completed and at least one level is complete.
  bool IsOnboardingCompleted() const;

  std::int32_t UndoTutorialImpressionsCount() const { return _undoTutorialImpressionsCount; }
  void SetUndoTutorialImpressionsCount(std::int32_t value);
  std::int32_t DoubleTapTutorialImpressionsCount() const { return _doubleTapTutorialImpressionsCount; }
  void SetDoubleTapTutorialImpressionsCount(std::int32_t value);

 private:
  OrderedMap<TutorialType, std::int32_t> _showCounts;
  OrderedMap<TutorialType, std::int32_t> _completeCounts;
  std::int32_t _undoTutorialImpressionsCount = 0;
  std::int32_t _doubleTapTutorialImpressionsCount = 0;

  std::shared_ptr<ProgressSaveData> progressSave_;
};

// Writes a map of tutorial counts with member names as keys, and reads names or numbers.
nlohmann::ordered_json TutorialCountsToJson(const OrderedMap<TutorialType, std::int32_t>& counts);
void ReadTutorialCounts(const nlohmann::ordered_json& object, const char* key,
                        OrderedMap<TutorialType, std::int32_t>& counts);

}  // namespace Quarnel::Pellion
