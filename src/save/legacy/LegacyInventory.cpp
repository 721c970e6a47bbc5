/*
 * Turns the bytes of a legacy save into a checked JSON object in the last legacy format, and such
 * an object back into bytes. A load needs the order Decode, Normalize, ApplySteps, because
 * ApplySteps reads members without checking them and relies on the defaults, types and tutorial
 * keys that Normalize leaves behind. Decode and Normalize report bad input as LegacyFormatError,
 * while a malformed version surfaces from ApplySteps as BadVersionError. Nothing is kept between
 * calls: the state is all in the Json object passed along.
 */
#include "save/legacy/LegacyInventory.h"

#include "engine/io/Base64.h"
#include "engine/io/Utf16.h"
#include "save/ChallengeSaveData.h"
#include "save/JsonFields.h"
#include "save/TutorialType.h"
#include "save/legacy/LegacyVersion.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Quarnel::Pellion::V1 {
namespace {

// The legacy names of completedTutorials and the counters they stand for.
const std::pair<const char*, TutorialType> kTutorialNames[] = {
    {"onboarding", TutorialType::Onboarding},
    {"hint", TutorialType::Hint},
    {"undo", TutorialType::Undo},
    {"collection", TutorialType::Collection},
    {"zoom", TutorialType::Zoom},
    {"dynamic_undo", TutorialType::DynamicUndo},
    {"dynamic_double_tap", TutorialType::DynamicDoubleTap},
};

std::string NameOf(TutorialType type) { return JsonFields::NameOf(type, kTutorialTypeNames); }

// Adds one to the type's completion count, or starts it at 1. An existing count must already be an
// integer under the member name; under another key it would be missed and a second entry begun.
void MarkComplete(Json& inventory, TutorialType type) {
  auto& counts = inventory["tutorialData"]["completeCounts"];
  const std::string name = NameOf(type);
  counts[name] = counts.contains(name) ? counts[name].get<int>() + 1 : 1;
}

// Re-keys a map of tutorial counts by member name, checking the counts.
Json NormalizeCounts(const Json& counts, const char* key) {
  Json out = Json::object();
  if (counts.is_null()) return out;
  JsonFields::RequireObject(counts, key);
  // Keys go through the enum and back to a name, so two keys that resolve to one type share an
  // entry and the later count replaces the earlier.
  for (const auto& [name, count] : counts.items()) {
    const auto type = JsonFields::ToEnum(Json(name), key, kTutorialTypeNames);
    out[NameOf(type)] = JsonFields::ToInt(count, key);
  }
  return out;
}

// Called for its exceptions alone: the converted strings are dropped and the value stays as it
// was.
void CheckStrings(const Json& value, const char* key) {
  if (!value.is_array()) throw SaveFormatError(fmt::format("'{}' must be an array", key));
  for (const auto& item : value) JsonFields::ToString(item, key);
}

}  // namespace

Json DefaultInventory() {
  Json json;
  json["completedTutorials"] = Json::array();
  json["isTutorialComplete"] = false;
  // nlohmann reads a list of pairs that each start with a string as an object, so these braces
  // build objects, not arrays.
  json["tutorialData"] = {{"showCounts", Json::object()}, {"completeCounts", Json::object()}};
  json["scenesData"] = {{"_scenes", Json::object()}, {"_isIntroComplete", false}, {"lastOpenedScene", nullptr}};
  json["indexPlayedLevel"] = 0;
  json["completedLevels"] = Json::array();
  json["unlockedChallengeLevels"] = Json::array();
  json["levelsProgress"] = Json::object();
  json["dailyStars"] = Json::object();
  // Empty together with isFirstLaunch set, this makes IsMigrationRequired answer false, so a fresh
  // inventory passes ApplySteps without a step.
  json["version"] = "";
  json["hintsCount"] = 3;
  json["totalLevelsCompleteCount"] = 0;
  json["isRateAppShown"] = false;
  json["isMusicEnabled"] = true;
  json["isSoundsEnabled"] = true;
  json["isHapticEnabled"] = true;
  json["isFirstLaunch"] = true;
  json["isChallengeUnlocked"] = false;
  json["undoTutorialImpressionsCount"] = 0;
  json["doubleTapTutorialImpressionsCount"] = 0;
  json["firstTimeOpenChallengeDate"] = nullptr;
  json["style"] = "default";
  return json;
}

Json Decode(const std::string& bytes) {
  const auto utf16 = engine::Base64Decode(bytes);
  if (!utf16) throw LegacyFormatError("The legacy save is not Base64 text");
  try {
    auto json = Json::parse(engine::Utf16LeToUtf8(*utf16));
    // Neither handler below matches LegacyFormatError, so this message reaches the caller
    // unwrapped.
    if (!json.is_object()) throw LegacyFormatError("The legacy save is not a JSON object");
    return json;
  } catch (const engine::TextEncodingError& error) {
    throw LegacyFormatError(fmt::format("The legacy save is not UTF-16 text: {}", error.what()));
  } catch (const nlohmann::json::exception& error) {
    throw LegacyFormatError(fmt::format("The legacy save is not JSON: {}", error.what()));
  }
}

std::string Encode(const Json& inventory) { return engine::Base64Encode(engine::Utf8ToUtf16Le(inventory.dump())); }

Json Normalize(const Json& decoded) {
  try {
    Json out = DefaultInventory();
    for (const auto& [key, value] : decoded.items()) {
      // A null in a known member leaves the default standing: a null hintsCount becomes 3.
      if (!out.contains(key) || value.is_null()) {
        if (!out.contains(key)) out[key] = value;  // carried along, unread
        continue;
      }
      out[key] = value;
    }
    for (const char* key : {"completedTutorials", "completedLevels", "unlockedChallengeLevels"}) {
      CheckStrings(out[key], key);
    }
    for (const char* key : {"isTutorialComplete", "isRateAppShown", "isMusicEnabled", "isSoundsEnabled",
                            "isHapticEnabled", "isFirstLaunch", "isChallengeUnlocked"}) {
      JsonFields::ToBool(out[key], key);
    }
    for (const char* key : {"indexPlayedLevel", "hintsCount", "totalLevelsCompleteCount",
                            "undoTutorialImpressionsCount", "doubleTapTutorialImpressionsCount"}) {
      JsonFields::ToInt(out[key], key);
    }
    JsonFields::ToString(out["version"], "version");
    JsonFields::ToString(out["style"], "style");
    for (const char* key : {"tutorialData", "scenesData", "levelsProgress", "dailyStars"}) {
      JsonFields::RequireObject(out[key], key);
    }
    auto& tutorial = out["tutorialData"];
    // The save's tutorialData replaces the default object whole, so either map may be absent;
    // value() then yields null, which becomes an empty object.
    tutorial["showCounts"] = NormalizeCounts(tutorial.value("showCounts", Json()), "showCounts");
    tutorial["completeCounts"] = NormalizeCounts(tutorial.value("completeCounts", Json()), "completeCounts");
    for (auto& [level, star] : out["dailyStars"].items()) {
      star = static_cast<int>(JsonFields::ToEnum(star, "dailyStars", kStarTypeNames));
    }
    return out;
  } catch (const SaveFormatError& error) {
    throw LegacyFormatError(fmt::format("The legacy save is malformed: {}", error.what()));
  }
}

void ApplySteps(Json& inventory, const std::string& appVersion) {
  // Each step compares with the version read here, so steps accumulate: "1.0.7" skips the first
  // and runs the other two. A malformed version throws in the first check, before anything
  // changes.
  const std::string saved = inventory["version"].get<std::string>();
  const bool firstLaunch = inventory["isFirstLaunch"].get<bool>();
  if (IsMigrationRequired(saved, firstLaunch, "1.0.6")) {
    if (inventory["isTutorialComplete"].get<bool>()) {
      for (const auto type :
           {TutorialType::Onboarding, TutorialType::Collection, TutorialType::Zoom, TutorialType::DynamicUndo,
            TutorialType::DynamicDoubleTap, TutorialType::Undo, TutorialType::Hint}) {
        MarkComplete(inventory, type);
      }
    }
    inventory["totalLevelsCompleteCount"] = inventory["completedLevels"].size();
  }
  if (IsMigrationRequired(saved, firstLaunch, "1.0.8")) {
    for (const auto& name : inventory["completedTutorials"]) {
      // This name is not in kTutorialNames, so the 1.3.0 step passes over it and does not count it
      // again.
      if (name != "hint_and_undo") continue;
      for (const auto type : {TutorialType::Collection, TutorialType::Hint, TutorialType::Undo}) {
        MarkComplete(inventory, type);
      }
    }
  }
  if (IsMigrationRequired(saved, firstLaunch, "1.3.0")) {
    for (const auto& name : inventory["completedTutorials"]) {
      for (const auto& [legacy, type] : kTutorialNames) {
        // Counts add up across steps: with empty counts, version "1.0.5", isTutorialComplete set
        // and "zoom" listed, Zoom gets 1 in the first step and 2 here.
        if (name == legacy) MarkComplete(inventory, type);
      }
    }
  }
  // Keeps a later call from repeating the steps, which would raise the counts again, once
  // appVersion is at least "1.3.0".
  inventory["version"] = appVersion;
}

}  // namespace Quarnel::Pellion::V1
