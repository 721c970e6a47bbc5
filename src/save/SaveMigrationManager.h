#pragma once
// The one-time move from the legacy single-file save to the current files, run before any save is read.
//
// Whatever happens, the current files stay whole and the next start can load them:
// - a legacy file that cannot be read is moved aside as "data.damaged" and the current records that do not
//   exist yet are written from defaults; existing ones are left alone;
// - a conversion that fails (a bad version, a write that fails) keeps the file's original bytes as
//   "data.damaged" and deletes it, and the files written before the failure stay;
// - when even that copy cannot be made, the legacy file stays for the next start to try again;
// - an interrupted conversion is simply run again at the next start: it writes the same files.
#include "engine/async/Task.h"
#include "engine/device/FileSystem.h"
#include "foundation/host/AppVersion.h"
#include "save/SaveFiles.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class SaveMigrationManager {
 public:
  // The game's own version, written to the legacy file before it is converted and to "version".
  static constexpr const char* kAppVersion = Foundation::AppVersion;
  static constexpr const char* kVersionPath = "version";

  explicit SaveMigrationManager(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}

  // Never fails: every problem is logged.
  engine::Task<> MigrateAsync(std::shared_ptr<ISaver> saver);
  // The key conversion: "_" before every name that lacks one, recursively by the legacy record types.
  static nlohmann::ordered_json ChangeJSONData(const nlohmann::ordered_json& object);
  void WriteVersion();

 private:
  // Converts the legacy file into the current files; raises on any failure.
  void Convert(ISaver& saver);
  // Writes the current records made from a default inventory, skipping those whose file exists.
  void WriteMissingDefaults(ISaver& saver);
  // Keeps `bytes` as the next free "data.damaged" name; false (logged) when it cannot.
  bool KeepDamagedCopy(const std::string& bytes);

  std::shared_ptr<engine::FileSystem> files_;
};

// The first of "<path>.damaged", "<path>.damaged.2", "<path>.damaged.3" ... that does not exist.
std::string FreeDamagedName(engine::FileSystem& files, const std::string& path);

}  // namespace Quarnel::Pellion
