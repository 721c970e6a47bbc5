/*
 * Counts how often each tutorial was shown and completed, and saves after every change. The two
 * maps go through a shared pair of functions that convert between enumeration members and JSON
 * keys, while the impression counters are plain numbers. A type without an entry counts as 0.
 */
#include "save/TutorialSaveData.h"

#include "save/ProgressSaveData.h"

namespace Quarnel::Pellion {

nlohmann::ordered_json TutorialCountsToJson(const OrderedMap<TutorialType, std::int32_t>& counts) {
  auto json = nlohmann::ordered_json::object();
  for (const auto& [type, count] : counts) {
    const char* name = JsonFields::NameOf(type, kTutorialTypeNames);
    // JSON keys must be text, so a value without a name is written as its digits: 9 becomes "9".
    json[name ? std::string(name) : std::to_string(static_cast<int>(type))] = count;
  }
  return json;
}

void ReadTutorialCounts(const nlohmann::ordered_json& object, const char* key,
                        OrderedMap<TutorialType, std::int32_t>& counts) {
  const auto* value = JsonFields::Member(object, key);
  if (!value || value->is_null()) return;
  JsonFields::RequireObject(*value, key);
  for (const auto& [name, count] : value->items()) {
    // The key is wrapped as a JSON string because ToEnum takes a JSON value, not bare text.
    const auto type = JsonFields::ToEnum(nlohmann::ordered_json(name), key, kTutorialTypeNames);
    // The file's count takes the place of the one in memory rather than being added; types the
    // file does not name keep theirs.
    counts.Set(type, JsonFields::ToInt(count, key));
  }
}

nlohmann::ordered_json TutorialSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_showCounts"] = TutorialCountsToJson(_showCounts);
  json["_completeCounts"] = TutorialCountsToJson(_completeCounts);
  json["_undoTutorialImpressionsCount"] = _undoTutorialImpressionsCount;
  json["_doubleTapTutorialImpressionsCount"] = _doubleTapTutorialImpressionsCount;
  return json;
}

void TutorialSaveData::Populate(const nlohmann::ordered_json& object) {
  ReadTutorialCounts(object, "_showCounts", _showCounts);
  ReadTutorialCounts(object, "_completeCounts", _completeCounts);
  JsonFields::Read(object, "_undoTutorialImpressionsCount", _undoTutorialImpressionsCount);
  JsonFields::Read(object, "_doubleTapTutorialImpressionsCount", _doubleTapTutorialImpressionsCount);
}

std::int32_t TutorialSaveData::GetShowCount(TutorialType type) const {
  // Find is used rather than [], which would add an entry; asking about a type leaves the map and
  // the saved file as they were.
  const auto* count = _showCounts.Find(type);
  return count ? *count : 0;
}

std::int32_t TutorialSaveData::GetCompleteCount(TutorialType type) const {
  const auto* count = _completeCounts.Find(type);
  return count ? *count : 0;
}

void TutorialSaveData::TrackShow(TutorialType type) {
  // A type not seen before starts at 0, so its first show gives 1.
  ++_showCounts[type];
  Save();
}

void TutorialSaveData::Complete(TutorialType type) {
  ++_completeCounts[type];
  Save();
}

bool TutorialSaveData::IsOnboardingCompleted() const {
  // Both halves are needed: one completed onboarding with no completed level still gives false.
  // The pointer is tested before it is used.
  return GetCompleteCount(TutorialType::Onboarding) > 0 && progressSave_ && progressSave_->CompletedLevelsCount() > 0;
}

void TutorialSaveData::SetUndoTutorialImpressionsCount(std::int32_t value) {
  // Replaces the counter with the given value; any counting up is left to the caller.
  _undoTutorialImpressionsCount = value;
  Save();
}

void TutorialSaveData::SetDoubleTapTutorialImpressionsCount(std::int32_t value) {
  _doubleTapTutorialImpressionsCount = value;
  Save();
}

}  // namespace Quarnel::Pellion
