/*
 * Turns a record's save into a plain yes or no, so that mutators calling it need not catch what
 * the saver raises, provided it derives from std::exception.
 */
#include "save/SaveRecord.h"

#include "engine/log/Log.h"
#include "save/SavePaths.h"

#include <exception>

namespace Quarnel::Pellion {

std::string SaveRecord::DataPath() const { return SavePaths::Record(FileName()); }

bool SaveRecord::Save() const {
  if (!_saver || fileKept_) return false;
  try {
    _saver->Save(*this, SavePriority::High);
    return true;
  } catch (const std::exception& error) {
    engine::log::Error("Could not save '{}', the old file stays: {}", FileName(), error.what());
    return false;
  }
}

}  // namespace Quarnel::Pellion
