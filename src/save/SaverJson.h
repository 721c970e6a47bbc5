#pragma once
// The save format without gzip: the same JSON as a plain UTF-8 text file. Kept for debugging by hand.
#include "engine/device/FileSystem.h"
#include "save/SaveFiles.h"

#include <memory>

namespace Quarnel::Pellion {

class SaverJson final : public ISaver {
 public:
  explicit SaverJson(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}
  void Save(const ISaveable& saveData, SavePriority priority) override;
  void Remove(const std::string& path) override;

 private:
  std::shared_ptr<engine::FileSystem> files_;
};

class LoaderJson final : public ILoader {
 public:
  explicit LoaderJson(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}
  void Populate(ISaveable& saveData, const std::string& path) override;

 private:
  std::shared_ptr<engine::FileSystem> files_;
};

}  // namespace Quarnel::Pellion
