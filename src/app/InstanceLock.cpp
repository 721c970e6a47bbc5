/*
 * Holds an exclusive, non-blocking flock on a ".lock" file through one descriptor, which a
 * move-only object owns and closes. Acquire makes the folder, opens the file and locks it, in that
 * order. A hard failure fills `error` and gives nullopt, while a folder that refuses writing still
 * gives an instance, with or without a descriptor.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace app {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    error = "cannot create the data folder " + dataDir.string() + ": " + ec.message();
    return std::nullopt;
  }
  const auto path = dataDir / ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Saved at once, because the access call on the next line can overwrite errno before the tests
  // and the message use it.
  const int openError = errno;
  const bool writable = fd >= 0 && ::access(dataDir.c_str(), W_OK) == 0;
  if (fd < 0 && (openError == EACCES || openError == EPERM || openError == EROFS)) {
    // A lock file that an earlier run left can still be locked for reading; without one there is
    // nothing to lock.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // An instance with descriptor -1 holds no lock, and the destructor closes nothing for it.
    if (fd < 0) return InstanceLock{-1, false};
  } else if (fd < 0) {
    error = "cannot open " + path.string() + ": " + std::strerror(openError);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // LOCK_NB makes flock return at once with EWOULDBLOCK instead of waiting for the other holder.
    const bool busy = errno == EWOULDBLOCK;
    error = busy ? "another copy of Glintora is already using " + dataDir.string()
                 : "cannot lock " + path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return InstanceLock{fd, writable};
}

// The source is left with -1, so exactly one of the two objects closes the descriptor.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), writable_(other.writable_) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far before taking over the other's.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    writable_ = other.writable_;
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
