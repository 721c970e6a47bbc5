#pragma once
// The save root: runs the legacy migration, loads the five long-lived records in a fixed order and hands
// out a level's puzzle record on request.
//
// A save file that cannot be read never stops the game: it is renamed to "<name>.damaged" (or the next
// free "<name>.damaged.N"), the reason is logged, and that one record starts from its defaults.
#include "engine/async/Task.h"
#include "engine/device/FileSystem.h"
#include "save/ChallengeSaveData.h"
#include "save/GeneralSaveData.h"
#include "save/ProgressSaveData.h"
#include "save/PuzzleSaveData.h"
#include "save/ScenesSaveData.h"
#include "save/TutorialSaveData.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class InventoryManager {
 public:
  InventoryManager(std::shared_ptr<ISaver> saver, std::shared_ptr<ILoader> loader,
                   std::shared_ptr<engine::FileSystem> files);

  // Migration, then progress, challenge, tutorial, scenes and general, in that order.
  static engine::Task<std::shared_ptr<InventoryManager>> LoadInventory(std::shared_ptr<ISaver> saver,
                                                                       std::shared_ptr<ILoader> loader,
                                                                       std::shared_ptr<engine::FileSystem> files);

  // A new record each call; read from its file only while the level is in progress.
  engine::Task<std::shared_ptr<PuzzleSaveData>> GetPuzzleSaveDataAsync(std::string levelID);

  ProgressSaveData& Progress() const { return *_progressSaveData; }
  ChallengeSaveData& Challenge() const { return *_challengeSaveData; }
  TutorialSaveData& Tutorial() const { return *_tutorialSaveData; }
  ScenesSaveData& Scenes() const { return *_scenesSaveData; }
  GeneralSaveData& General() const { return *_generalSaveData; }
  const std::shared_ptr<ProgressSaveData>& ProgressRecord() const { return _progressSaveData; }

 private:
  // Fills `record` from its file; on failure sets the file aside and returns `make()` instead.
  template <class R, class Make>
  std::shared_ptr<R> Load(Make make);
  void SetAside(const std::string& path, const std::exception& error);

  std::shared_ptr<ProgressSaveData> _progressSaveData;
  std::shared_ptr<ChallengeSaveData> _challengeSaveData;
  std::shared_ptr<TutorialSaveData> _tutorialSaveData;
  std::shared_ptr<ScenesSaveData> _scenesSaveData;
  std::shared_ptr<GeneralSaveData> _generalSaveData;
  std::shared_ptr<ILoader> _loader;
  std::shared_ptr<ISaver> _saver;
  std::shared_ptr<engine::FileSystem> files_;
};

}  // namespace Quarnel::Pellion
