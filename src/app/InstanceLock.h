#pragma once
// Keeps a second copy of the game off the same data folder, so that two never overwrite each other's
// saves. The lock is an advisory lock on a file in the folder, released when the process ends, however.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class InstanceLock {
 public:
  // Nullopt with `error` set when the folder cannot be made or another copy holds it. A folder that
  // cannot be written to is taken all the same, so that the game stays playable there without saving:
  // no copy can change the files in it, so there is nothing to keep apart.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string& error);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // False when the folder cannot be written to.
  bool Writable() const { return writable_; }

 private:
  InstanceLock(int fd, bool writable) : fd_(fd), writable_(writable) {}
  int fd_ = -1;
  bool writable_ = true;
};

}  // namespace app
