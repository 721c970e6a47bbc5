/*
 * Splits the single legacy save into the current record files, then writes the version file.
 * MigrateAsync decodes the old file and tries the whole conversion in memory before it changes
 * anything on disk. ChangeKeys renames the members, FillRecords builds the records from the
 * result, and Convert saves them. The legacy file is deleted only after every record is saved or a
 * copy of its original bytes is kept; an unreadable one is renamed and defaults fill the gaps.
 */
#include "save/SaveMigrationManager.h"

#include "engine/io/AtomicWrite.h"
#include "engine/log/Log.h"
#include "save/ChallengeSaveData.h"
#include "save/GeneralSaveData.h"
#include "save/ProgressSaveData.h"
#include "save/PuzzleSaveData.h"
#include "save/SavePaths.h"
#include "save/ScenesSaveData.h"
#include "save/TutorialSaveData.h"
#include "save/legacy/LegacyInventory.h"
#include "utils/timing/DeltaTimeMarker.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace Quarnel::Pellion {
namespace {

using Json = nlohmann::ordered_json;

// The legacy record types, as far as the key conversion needs them: which members hold a record and which
// hold a map of records. Every other member is copied unchanged.
struct LegacyType;
// `type` describes the nested record, or each value of the map; it is null for Plain, which is
// copied without looking inside.
struct LegacyField {
  enum class Kind { Plain, Record, MapOfRecords } kind;
  const LegacyType* type;
};
struct LegacyType {
  std::map<std::string, LegacyField> fields;
  const LegacyField* Find(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
  }
};

using Kind = LegacyField::Kind;
// The tables point at one another by address, so each type is defined above the one that uses it.
// An empty table still has its members renamed; it only lists no special ones.
const LegacyType kElement{};
const LegacyType kSelection{};
const LegacyType kDiorama{{{"elements", {Kind::MapOfRecords, &kElement}}}};
const LegacyType kScene{{{"diorama", {Kind::Record, &kDiorama}}, {"selection", {Kind::Record, &kSelection}}}};
const LegacyType kScenes{{{"_scenes", {Kind::MapOfRecords, &kScene}}}};
// Plain keeps the keys inside these two objects as they are; the default treatment would put an
// underscore before each.
const LegacyType kTutorial{{{"showCounts", {Kind::Plain, nullptr}}, {"completeCounts", {Kind::Plain, nullptr}}}};
const LegacyType kPuzzle{};
const LegacyType kInventory{{{"tutorialData", {Kind::Record, &kTutorial}},
                             {"scenesData", {Kind::Record, &kScenes}},
                             {"levelsProgress", {Kind::MapOfRecords, &kPuzzle}},
                             {"dailyStars", {Kind::Plain, nullptr}}}};

// Puts "_" before member names that lack it, but never before the keys of a map.
// {"levelsProgress": {"a1": {"totalUndos": 3}}} becomes {"_levelsProgress": {"a1": {"_totalUndos":
// 3}}}: "a1" is a level id and later names a file, so it must not change.
Json ChangeKeys(const Json& object, const LegacyType* type) {
  Json out = Json::object();
  for (const auto& [name, value] : object.items()) {
    const std::string renamed = name.starts_with('_') ? name : "_" + name;
    // Arrays are copied here too, so objects inside an array keep their keys.
    if (!value.is_object()) {
      out[renamed] = value;
      continue;
    }
    const LegacyField* field = type ? type->Find(name) : nullptr;
    // The second lookup lets "scenes" match the table's "_scenes".
    if (!field && type) field = type->Find(renamed);
    if (field && field->kind == Kind::Plain) {
      out[renamed] = value;
    } else if (field && field->kind == Kind::MapOfRecords) {
      Json map = Json::object();
      for (const auto& [key, item] : value.items()) map[key] = item.is_object() ? ChangeKeys(item, field->type) : item;
      out[renamed] = std::move(map);
    } else {
      // An object the table does not list is still converted, at every depth, as a record without
      // special members.
      out[renamed] = ChangeKeys(value, field ? field->type : nullptr);
    }
  }
  return out;
}

// The current records made from a converted inventory, in the order they are written.
struct Converted {
  std::vector<std::unique_ptr<ISaveable>> records;
};

// `report`: log the level ids that are dropped (once, on the real conversion).
Converted FillRecords(const Json& root, bool report) {
  Converted out;
  if (const auto it = root.find("_scenesData"); it != root.end() && it->is_object()) {
    // The records made here have no saver of their own; Convert and WriteMissingDefaults pass them
    // to one.
    auto scenes = std::make_unique<ScenesSaveData>(nullptr);
    scenes->Populate(*it);
    out.records.push_back(std::move(scenes));
  }
  if (const auto it = root.find("_tutorialData"); it != root.end() && it->is_object()) {
    auto tutorial = std::make_unique<TutorialSaveData>(nullptr);
    tutorial->Populate(*it);
    // The second pass takes tutorial fields that lie at the top level of the inventory; keys the
    // record does not know are ignored. The same rule lets progress, challenge and general each
    // read the whole root.
    tutorial->Populate(root);
    out.records.push_back(std::move(tutorial));
  }
  auto progress = std::make_unique<ProgressSaveData>(nullptr);
  progress->Populate(root);
  if (const auto it = root.find("_levelsProgress"); it != root.end() && it->is_object()) {
    for (const auto& [levelID, value] : it->items()) {
      if (!SavePaths::IsSafeFileName(levelID)) {
        if (report)
          engine::log::Error("Level id '{}' of the legacy save cannot name a save file; its progress is dropped",
                             levelID);
        continue;
      }
      auto puzzle = std::make_unique<PuzzleSaveData>(levelID);
      // An entry that is not an object still gives a record with default counters, and its level
      // is listed as in progress.
      if (value.is_object()) puzzle->Populate(value);
      out.records.push_back(std::move(puzzle));
      progress->SetLevelInProgress(levelID);
    }
  }
  // Added after the puzzle records, so their files are written before the list that refers to
  // them.
  out.records.push_back(std::move(progress));
  auto challenge = std::make_unique<ChallengeSaveData>(nullptr);
  challenge->Populate(root);
  out.records.push_back(std::move(challenge));
  auto general = std::make_unique<GeneralSaveData>(nullptr);
  general->Populate(root);
  out.records.push_back(std::move(general));
  return out;
}

}  // namespace

std::string FreeDamagedName(engine::FileSystem& files, const std::string& path) {
  // With "x.damaged" taken the result is "x.damaged.2", and with that taken too, "x.damaged.3", so
  // an earlier damaged file is never overwritten.
  std::string name = path + ".damaged";
  for (int n = 2; files.Exists(name); ++n) name = fmt::format("{}.damaged.{}", path, n);
  return name;
}

Json SaveMigrationManager::ChangeJSONData(const Json& object) { return ChangeKeys(object, &kInventory); }

engine::Task<> SaveMigrationManager::MigrateAsync(std::shared_ptr<ISaver> saver) {
  if (files_->Exists(V1::kDataPath)) {
    std::string original;
    std::optional<Json> inventory;
    try {
      original = files_->Read(V1::kDataPath);
    } catch (const engine::IoError& error) {
      // The device failed, not the file: leave it for the next start.
      engine::log::Error("Error during migration: {}", error.what());
      WriteVersion();
      co_return;
    }
    try {
      Foundation::Utils::DeltaTimeMarker reading("save_deserialization");
      reading.Begin();
      auto normalized = V1::Normalize(V1::Decode(original));
      // A file the conversion could not read counts as unreadable too.
      FillRecords(ChangeJSONData(normalized), false);
      // Set only after the trial succeeds, so an empty `inventory` below means that decoding or
      // conversion failed.
      inventory = std::move(normalized);
      reading.End();
    } catch (const std::exception& error) {
      engine::log::Error("The legacy save cannot be read and is moved aside: {}", error.what());
    }
    if (!inventory) {
      try {
        // The rename comes first: if it fails, no defaults are written and the legacy file stays
        // where it was.
        files_->Rename(V1::kDataPath, FreeDamagedName(*files_, V1::kDataPath));
        WriteMissingDefaults(*saver);
      } catch (const std::exception& error) {
        engine::log::Error("Error during migration: {}", error.what());
      }
    } else {
      try {
        V1::ApplySteps(*inventory, kAppVersion);
        Foundation::Utils::DeltaTimeMarker writing("save_serialization");
        writing.Begin();
        // Convert reads the inventory back from this file, so the updated form must be on disk
        // before it runs.
        engine::WriteFileAtomically(*files_, V1::kDataPath, V1::Encode(*inventory));
        writing.End();
        Convert(*saver);
        // Reached only when every record was saved. If the run stops earlier, the legacy file is
        // still there and the next start converts it again.
        files_->Remove(V1::kDataPath);
      } catch (const std::exception& error) {
        engine::log::Error("Error during migration: {}", error.what());
        // `original` holds the bytes as first read, since the file itself may already have been
        // rewritten above. Without a stored copy the legacy file is not deleted.
        if (KeepDamagedCopy(original)) {
          try {
            files_->Remove(V1::kDataPath);
          } catch (const std::exception& removal) {
            engine::log::Error("Cannot delete the legacy save: {}", removal.what());
          }
        }
      }
    }
  }
  WriteVersion();
  co_return;
}

void SaveMigrationManager::Convert(ISaver& saver) {
  std::string text;
  try {
    text = files_->Read(V1::kDataPath);
  } catch (const std::exception& error) {
    engine::log::Error("Cannot read the legacy save: {}", error.what());
  }
  // The trial run passed false, so a dropped level id is logged once, here.
  const auto converted = FillRecords(ChangeJSONData(V1::Decode(text)), true);
  // A failed save raises and ends the loop, leaving the later records unwritten; MigrateAsync then
  // handles the error.
  for (const auto& record : converted.records) saver.Save(*record, SavePriority::High);
}

void SaveMigrationManager::WriteMissingDefaults(ISaver& saver) {
  const auto converted = FillRecords(ChangeJSONData(V1::DefaultInventory()), false);
  for (const auto& record : converted.records) {
    // A record file that already exists is kept, so defaults never replace progress saved earlier.
    if (!files_->Exists(record->DataPath())) saver.Save(*record, SavePriority::High);
  }
}

// The result tells the caller whether the legacy file may be deleted.
bool SaveMigrationManager::KeepDamagedCopy(const std::string& bytes) {
  try {
    engine::WriteFileAtomically(*files_, FreeDamagedName(*files_, V1::kDataPath), bytes);
    return true;
  } catch (const std::exception& error) {
    engine::log::Error("Cannot keep a copy of the legacy save, so it stays for the next start: {}", error.what());
    return false;
  }
}

// A failure is only logged, so it does not stop the start.
void SaveMigrationManager::WriteVersion() {
  try {
    engine::WriteFileAtomically(*files_, kVersionPath, Json{{"version", kAppVersion}}.dump());
  } catch (const std::exception& error) {
    engine::log::Error("Cannot write the version file: {}", error.what());
  }
}

}  // namespace Quarnel::Pellion
