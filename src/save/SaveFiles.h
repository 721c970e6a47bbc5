#pragma once
// The save and load interfaces of the records. A record knows its file and its JSON; a saver and a loader
// know the file format and the data folder.
//
// Saving and loading are synchronous: the work is done when the call returns, and a failure is raised to
// the caller (a record catches and logs its own, see SaveRecord).
#include <nlohmann/json.hpp>

#include <string>

namespace Quarnel::Pellion {

// Every record passes High; the savers ignore the value.
enum class SavePriority { Low = 0, Medium = 1, High = 2, Critical = 3 };

class ISaveable {
 public:
  ISaveable() = default;
  ISaveable(const ISaveable&) = delete;
  ISaveable& operator=(const ISaveable&) = delete;
  virtual ~ISaveable() = default;

  // The record's file in the data folder ("Saves/generalData"). Raises UnsafeFileNameError when the record
  // is named by an id that cannot be a file name.
  virtual std::string DataPath() const = 0;
  // The saved fields, in declaration order.
  virtual nlohmann::ordered_json ToJson() const = 0;
  // Fills the record from a JSON object: known keys replace their fields, unknown keys are ignored, lists
  // are appended to and dictionaries set entry by entry. Raises SaveFormatError for a value of the wrong
  // type; the record may then be partly filled, so callers that recover start from a new record.
  virtual void Populate(const nlohmann::ordered_json& object) = 0;
};

class ISaver {
 public:
  ISaver() = default;
  ISaver(const ISaver&) = delete;
  ISaver& operator=(const ISaver&) = delete;
  virtual ~ISaver() = default;

  // Rewrites the record's whole file; raises engine::IoError (and leaves the old file) when it cannot.
  virtual void Save(const ISaveable& saveData, SavePriority priority) = 0;
  // Deletes a save file; no error when it is missing.
  virtual void Remove(const std::string& path) = 0;
};

class ILoader {
 public:
  ILoader() = default;
  ILoader(const ILoader&) = delete;
  ILoader& operator=(const ILoader&) = delete;
  virtual ~ILoader() = default;

  // Fills the record from the file at `path`; does nothing when there is no file. Raises on a file that
  // cannot be read or parsed.
  virtual void Populate(ISaveable& saveData, const std::string& path) = 0;
};

}  // namespace Quarnel::Pellion
