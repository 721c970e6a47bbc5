#pragma once
// A data folder held in memory, for tests and the driver. It keeps the POSIX rules that matter to the
// saves: a file can only be made in an existing folder, and a rename replaces its target in one step.
#include "engine/device/FileSystem.h"

#include <map>
#include <set>

namespace engine {

class MemoryFileSystem final : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  std::string Read(const std::string& path) override;
  void Write(const std::string& path, const std::string& bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateDirectories(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;

  // Every file, by path.
  const std::map<std::string, std::string>& Files() const { return files_; }

 private:
  bool FolderExists(const std::string& folder) const;
  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
};

}  // namespace engine
