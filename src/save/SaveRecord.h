#pragma once
// The base of the top-level records: each owns one file in Saves/ and rewrites it whole from every mutator.
#include "save/SaveFiles.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class SaveRecord : public ISaveable {
 public:
  // The file's name in its folder.
  virtual std::string FileName() const = 0;
  std::string DataPath() const override;
  // From now on saves are skipped, so that a file that could not be read this run is left as it is for the
  // next run rather than replaced by defaults.
  void KeepFileUnchanged() { fileKept_ = true; }

 protected:
  explicit SaveRecord(std::shared_ptr<ISaver> saver) : _saver(std::move(saver)) {}
  // Rewrites the file through the saver. A failure leaves the old file, is logged, and play goes on with
  // the record in memory; the next successful save writes everything. Without a saver, nothing happens.
  // True when the file now holds the record.
  bool Save() const;

  std::shared_ptr<ISaver> _saver;

 private:
  bool fileKept_ = false;
};

}  // namespace Quarnel::Pellion
