#pragma once
// Keeps a second copy of the game off the same data folder, so that two never overwrite each other's
// saves. The lock is an advisory lock on a file in the folder, released when the process ends, however.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class InstanceLock {
 public:
  // Nullopt with `error` set when the folder cannot be used or another copy holds it.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string& error);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace app
