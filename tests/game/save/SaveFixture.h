#pragma once
// A data folder in memory with the game's saver and loader on it.
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Gzip.h"
#include "engine/io/MemoryFileSystem.h"
#include "save/SaverJsonCompressed.h"

#include <memory>
#include <string>

namespace savetest {

struct SaveFixture {
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  std::shared_ptr<engine::FaultyFileSystem> files = std::make_shared<engine::FaultyFileSystem>(disk);
  std::shared_ptr<Quarnel::Pellion::SaverJsonCompressed> saver =
      std::make_shared<Quarnel::Pellion::SaverJsonCompressed>(files);
  std::shared_ptr<Quarnel::Pellion::LoaderJsonCompressed> loader =
      std::make_shared<Quarnel::Pellion::LoaderJsonCompressed>(files);

  // The JSON text of a save file.
  std::string Text(const std::string& path) const { return engine::GzipDecompress(disk->Read(path)); }
  void Put(const std::string& path, const std::string& json) {
    disk->CreateDirectories(engine::ParentOf(path));
    disk->Write(path, engine::GzipCompress(json));
  }
};

}  // namespace savetest
