/*
 * Keeps files in a sorted map from path to bytes and folders in a separate set, with the empty
 * string standing for the root, which needs no entry. Operations check their paths first and then
 * work on these two containers. A folder has to be created before a file can be written or renamed
 * into it.
 */
#include "engine/io/MemoryFileSystem.h"

#include <fmt/format.h>

namespace engine {

bool MemoryFileSystem::FolderExists(const std::string& folder) const {
  return folder.empty() || folders_.contains(folder);
}

bool MemoryFileSystem::Exists(const std::string& path) {
  CheckRelativePath(path);
  return files_.contains(path);
}

std::string MemoryFileSystem::Read(const std::string& path) {
  CheckRelativePath(path);
  const auto it = files_.find(path);
  if (it == files_.end()) throw IoError(fmt::format("Cannot open '{}': No such file or directory", path));
  return it->second;
}

void MemoryFileSystem::Write(const std::string& path, const std::string& bytes) {
  CheckRelativePath(path);
  if (!FolderExists(ParentOf(path))) throw IoError(fmt::format("Cannot create '{}': No such file or directory", path));
  if (folders_.contains(path)) throw IoError(fmt::format("Cannot create '{}': Is a directory", path));
  files_[path] = bytes;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  CheckRelativePath(from);
  CheckRelativePath(to);
  const auto it = files_.find(from);
  if (it == files_.end() || !FolderExists(ParentOf(to))) {
    throw IoError(fmt::format("Cannot replace '{}': No such file or directory", to));
  }
  if (from == to) return;
  // Erasing invalidates the iterator, so the bytes are moved out first. The assignment then
  // replaces any file already stored under the target.
  std::string bytes = std::move(it->second);
  files_.erase(it);
  files_[to] = std::move(bytes);
}

void MemoryFileSystem::Remove(const std::string& path) {
  CheckRelativePath(path);
  // Erasing a missing file does nothing, so a repeated removal is not an error.
  files_.erase(path);
}

void MemoryFileSystem::CreateDirectories(const std::string& path) {
  CheckRelativePath(path);
  // Walks from the deepest folder up: "a/b" adds "a/b", then "a", and stops when ParentOf returns
  // the empty root.
  for (std::string folder = path; !folder.empty(); folder = ParentOf(folder)) {
    if (files_.contains(folder)) throw IoError(fmt::format("Cannot create the folder '{}': Not a directory", folder));
    folders_.insert(folder);
  }
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
  if (!folder.empty()) CheckRelativePath(folder);
  std::vector<std::string> names;
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (const auto& [path, bytes] : files_) {
    // Keeps direct children only: for folder "a", "a/b" gives "b", while "a/c/d" has a further
    // slash and is left out. The map's order leaves the names sorted.
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
      names.push_back(path.substr(prefix.size()));
    }
  }
  return names;
}

}  // namespace engine
