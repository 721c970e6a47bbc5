/*
 * Loads the save records at startup and puzzle records on request, falling back to defaults when a
 * file cannot be read. LoadInventory migrates old saves and then fills the records one by one
 * through Load, which decides what becomes of a file that fails. The progress record has to be
 * there before the tutorial record, which receives it, and before any puzzle is requested.
 */
#include "save/InventoryManager.h"

#include "engine/log/Log.h"
#include "save/SaveMigrationManager.h"
#include "save/SavePaths.h"

namespace Quarnel::Pellion {

InventoryManager::InventoryManager(std::shared_ptr<ISaver> saver, std::shared_ptr<ILoader> loader,
                                   std::shared_ptr<engine::FileSystem> files)
    : _loader(std::move(loader)), _saver(std::move(saver)), files_(std::move(files)) {}

// A failed rename is logged and not passed on, so Load can still return a default record.
void InventoryManager::SetAside(const std::string& path, const std::exception& error) {
  try {
    const std::string aside = FreeDamagedName(*files_, path);
    files_->Rename(path, aside);
    engine::log::Error("Save file '{}' cannot be read and was renamed to '{}'; it starts again from defaults: {}", path,
                       aside, error.what());
  } catch (const std::exception& renaming) {
    engine::log::Error("Save file '{}' cannot be read ({}) nor renamed ({}); it starts again from defaults", path,
                       error.what(), renaming.what());
  }
}

// Takes a factory instead of a record because a failed Populate may have filled some fields; the
// record is then thrown away and a new one made.
template <class R, class Make>
std::shared_ptr<R> InventoryManager::Load(Make make) {
  std::shared_ptr<R> record = make();
  const std::string path = record->DataPath();
  try {
    _loader->Populate(*record, path);
  } catch (const engine::IoError& error) {
    // The file may be fine: the device failed. Keep it for the next run and play on from defaults.
    engine::log::Error("Save file '{}' cannot be read now; it is kept as it is and this run starts from defaults: {}",
                       path, error.what());
    record = make();
    // Must be called on the new record, since a mark on the discarded one would be lost.
    record->KeepFileUnchanged();
  } catch (const std::exception& error) {
    SetAside(path, error);
    record = make();  // never half filled
  }
  return record;
}

engine::Task<std::shared_ptr<InventoryManager>> InventoryManager::LoadInventory(
    std::shared_ptr<ISaver> saver, std::shared_ptr<ILoader> loader, std::shared_ptr<engine::FileSystem> files) {
  auto manager = std::make_shared<InventoryManager>(saver, loader, files);
  // Awaited before the first Load, so that the records are read from migrated files.
  co_await SaveMigrationManager(files).MigrateAsync(saver);
  manager->_progressSaveData =
      manager->Load<ProgressSaveData>([&] { return std::make_shared<ProgressSaveData>(saver); });
  manager->_challengeSaveData =
      manager->Load<ChallengeSaveData>([&] { return std::make_shared<ChallengeSaveData>(saver); });
  auto progress = manager->_progressSaveData;
  manager->_tutorialSaveData =
      manager->Load<TutorialSaveData>([&] { return std::make_shared<TutorialSaveData>(saver, progress); });
  manager->_scenesSaveData = manager->Load<ScenesSaveData>([&] { return std::make_shared<ScenesSaveData>(saver); });
  manager->_generalSaveData = manager->Load<GeneralSaveData>([&] { return std::make_shared<GeneralSaveData>(saver); });
  co_return manager;
}

// Needs the progress record, so LoadInventory must have finished first.
engine::Task<std::shared_ptr<PuzzleSaveData>> InventoryManager::GetPuzzleSaveDataAsync(std::string levelID) {
  auto make = [&] { return std::make_shared<PuzzleSaveData>(levelID, _saver, _progressSaveData); };
  // A level not in progress gets a new record without its file being read, even if one exists.
  if (!_progressSaveData->IsLevelInProgress(levelID)) co_return make();
  // The id becomes a file name, so it is checked before Load builds a path from it.
  if (!SavePaths::IsSafeFileName(levelID)) {
    engine::log::Error("Level id '{}' cannot name a save file; its progress starts again", levelID);
    co_return make();
  }
  co_return Load<PuzzleSaveData>(make);
}

}  // namespace Quarnel::Pellion
