/*
 * Implements the FileSystem interface over one root folder, set at construction, with Full turning
 * each relative path into the one handed to the system.
 */
#pragma once
// The data folder on a POSIX file system.
#include "engine/device/FileSystem.h"

#include <filesystem>

namespace engine {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  bool Exists(const std::string& path) override;
  std::string Read(const std::string& path) override;
  void Write(const std::string& path, const std::string& bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateDirectories(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;

 private:
  // Raises IoError for a path that CheckRelativePath refuses, so "../x" is never joined to the
  // root.
  std::filesystem::path Full(const std::string& path) const;
  std::filesystem::path root_;
};

}  // namespace engine
