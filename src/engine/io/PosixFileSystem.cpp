/*
 * Carries out file operations with POSIX calls and std::filesystem on paths joined to the root.
 * Reads and writes go through a descriptor that closes itself, so raising IoError halfway leaks
 * nothing. A write returns only after its bytes are flushed, and a rename only after the target's
 * folder is flushed too. Writing a temporary file and then renaming it over the real one therefore
 * replaces the content durably.
 */
#include "engine/io/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Takes the error number by value, because building the message may itself change errno.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
  throw IoError(fmt::format("Cannot {} '{}': {}", what, path.string(), std::strerror(error)));
}

// Closes the descriptor on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Gives up ownership: the -1 left behind keeps the destructor from closing a number that may
  // since belong to another file.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// A file's own fsync does not cover its name, which is an entry of the folder, so the folder is
// flushed separately.
void SyncFolder(const std::filesystem::path& folder) {
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) Fail("open the folder", folder, errno);
  if (::fsync(fd.Get()) != 0) Fail("flush the folder", folder, errno);
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path PosixFileSystem::Full(const std::string& path) const {
  CheckRelativePath(path);
  return root_ / path;
}

bool PosixFileSystem::Exists(const std::string& path) {
  // With an error code, a missing file or a failed lookup gives false. A malformed path still
  // raises from Full.
  std::error_code error;
  return std::filesystem::is_regular_file(Full(path), error);
}

std::string PosixFileSystem::Read(const std::string& path) {
  const auto full = Full(path);
  const Descriptor fd(::open(full.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) Fail("open", full, errno);
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    // A signal arrived before any byte was read, so the call is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("read", full, errno);
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

void PosixFileSystem::Write(const std::string& path, const std::string& bytes) {
  const auto full = Full(path);
  Descriptor fd(::open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) Fail("create", full, errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail("write", full, errno);
    // write() may accept only part of the data; the next round continues after the bytes already
    // taken.
    done += static_cast<std::size_t>(put);
  }
  if (::fsync(fd.Get()) != 0) Fail("flush", full, errno);
  // Closed by hand because the destructor ignores the result, and close() can still report a
  // failed write.
  if (::close(fd.Release()) != 0) Fail("close", full, errno);
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto source = Full(from);
  const auto target = Full(to);
  if (::rename(source.c_str(), target.c_str()) != 0) Fail("replace", target, errno);
  // If this raises, the rename itself has already taken place.
  SyncFolder(target.parent_path());
}

void PosixFileSystem::Remove(const std::string& path) {
  const auto full = Full(path);
  // A file that is already gone counts as deleted.
  if (::unlink(full.c_str()) != 0 && errno != ENOENT) Fail("delete", full, errno);
}

void PosixFileSystem::CreateDirectories(const std::string& path) {
  const auto full = Full(path);
  std::error_code error;
  std::filesystem::create_directories(full, error);
  if (error) throw IoError(fmt::format("Cannot create the folder '{}': {}", full.string(), error.message()));
}

std::vector<std::string> PosixFileSystem::List(const std::string& folder) {
  const auto full = Full(folder);
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(full, error);
  if (error) {
    // A missing folder lists as empty; other failures to open it raise.
    if (error == std::errc::no_such_file_or_directory) return names;
    throw IoError(fmt::format("Cannot list '{}': {}", full.string(), error.message()));
  }
  for (const auto& entry : it) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
