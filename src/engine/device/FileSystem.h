#pragma once
// The app's data folder, as the game sees it. Paths are relative to the folder and use "/"; a path that
// is absolute, empty, or has an empty, "." or ".." component is refused with IoError before anything is
// touched, so nothing outside the folder is ever reached.
//
// Each call is one file operation: the fault-injecting double (engine/io/FaultyFileSystem.h) counts them
// and can fail any one of them.
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A file operation that failed; the message names the file.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  // True when a regular file is at `path`. Never raises for a valid path.
  virtual bool Exists(const std::string& path) = 0;
  // The whole content of the file.
  virtual std::string Read(const std::string& path) = 0;
  // Creates or truncates the file, writes `bytes` and flushes them to the disk before returning. A failure
  // may leave a cut-short file behind: callers that replace a file write a temporary one first.
  virtual void Write(const std::string& path, const std::string& bytes) = 0;
  // Replaces `to` with `from` in one step, and makes the change durable.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Removes the file; no error when it is missing.
  virtual void Remove(const std::string& path) = 0;
  // Creates the folder and its missing parents.
  virtual void CreateDirectories(const std::string& path) = 0;
  // Names of the regular files directly in the folder, sorted; empty when the folder is missing.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
};

// Throws IoError unless `path` is a valid relative path in the sense above.
void CheckRelativePath(const std::string& path);
// The folder part of a path ("" for a file at the top).
std::string ParentOf(const std::string& path);
// The last component.
std::string FileNameOf(const std::string& path);

}  // namespace engine
