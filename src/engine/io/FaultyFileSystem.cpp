/*
 * Passes file operations on to the inner file system, unless a shared operation counter says that
 * the call must raise IoError instead.
 */
#include "engine/io/FaultyFileSystem.h"

#include <fmt/format.h>

namespace engine {

bool FaultyFileSystem::Count() {
  // Counts even while disarmed, and arming does not reset it, so the armed number runs from
  // construction. With 3 armed, Fail raises on operation 3 alone, Stop on 3, 4 and onward.
  ++count_;
  if (failAt_ <= 0) return false;
  return mode_ == Mode::Fail ? count_ == failAt_ : count_ >= failAt_;
}

void FaultyFileSystem::Raise(const std::string& path) const {
  throw IoError(fmt::format("Injected failure of file operation {} on '{}'", count_, path));
}

bool FaultyFileSystem::Exists(const std::string& path) {
  // Leaves the count alone, yet raises too once a Stop has tripped.
  if (mode_ == Mode::Stop && Tripped()) Raise(path);
  return inner_->Exists(path);
}

std::string FaultyFileSystem::Read(const std::string& path) {
  if (Count()) Raise(path);
  return inner_->Read(path);
}

void FaultyFileSystem::Write(const std::string& path, const std::string& bytes) {
  if (Count()) {
    // The first half reaches the disk, or nothing at all when the folder is missing.
    try {
      // Five bytes leave two. An IoError from this write is swallowed so that the caller sees the
      // injected one.
      inner_->Write(path, bytes.substr(0, bytes.size() / 2));
    } catch (const IoError&) {
    }
    Raise(path);
  }
  inner_->Write(path, bytes);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Count()) Raise(to);
  inner_->Rename(from, to);
}

void FaultyFileSystem::Remove(const std::string& path) {
  if (Count()) Raise(path);
  inner_->Remove(path);
}

void FaultyFileSystem::CreateDirectories(const std::string& path) {
  if (Count()) Raise(path);
  inner_->CreateDirectories(path);
}

std::vector<std::string> FaultyFileSystem::List(const std::string& folder) {
  if (Count()) Raise(folder);
  return inner_->List(folder);
}

}  // namespace engine
