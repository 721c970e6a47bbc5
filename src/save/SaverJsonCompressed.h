#pragma once
// The save file format: one gzip stream of the record's compact UTF-8 JSON, replaced atomically.
#include "engine/device/FileSystem.h"
#include "save/SaveFiles.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace Quarnel::Pellion {

// A record saved again unchanged is not written again: start-up sets several switches of one record in
// a row, and each write waits for the disk.
class SaverJsonCompressed final : public ISaver {
 public:
  explicit SaverJsonCompressed(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}
  void Save(const ISaveable& saveData, SavePriority priority) override;
  void Remove(const std::string& path) override;

 private:
  std::shared_ptr<engine::FileSystem> files_;
  std::map<std::string, std::string> written_;  // path: the text this saver last wrote there
};

class LoaderJsonCompressed final : public ILoader {
 public:
  // No real save comes near this (a record is a few lists of level ids and counters): a file that would
  // expand past it is damaged, and is refused before it takes the memory.
  static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 20;

  explicit LoaderJsonCompressed(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}
  void Populate(ISaveable& saveData, const std::string& path) override;

 private:
  std::shared_ptr<engine::FileSystem> files_;
};

namespace SaveFormat {
// The record's compact JSON text.
std::string Serialize(const ISaveable& saveData);
// Parses `text` and fills the record; raises SaveFormatError naming `path`.
void Fill(ISaveable& saveData, const std::string& text, const std::string& path);
// Writes `bytes` as the record's file, making its folder first.
void Write(engine::FileSystem& files, const std::string& path, const std::string& bytes);
}  // namespace SaveFormat

}  // namespace Quarnel::Pellion
