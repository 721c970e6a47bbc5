/*
 * Writes and reads records as plain JSON text through the same SaveFormat functions as the
 * compressed saver.
 */
#include "save/SaverJson.h"

#include "save/SaverJsonCompressed.h"

namespace Quarnel::Pellion {

void SaverJson::Save(const ISaveable& saveData, SavePriority /*priority*/) {
  const std::string path = saveData.DataPath();
  SaveFormat::Write(*files_, path, SaveFormat::Serialize(saveData));
}

void SaverJson::Remove(const std::string& path) { files_->Remove(path); }

void LoaderJson::Populate(ISaveable& saveData, const std::string& path) {
  // A missing file is no error: the record keeps its present values.
  if (!files_->Exists(path)) return;
  SaveFormat::Fill(saveData, files_->Read(path), path);
}

}  // namespace Quarnel::Pellion
