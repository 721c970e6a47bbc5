#pragma once
// A folder tree that cannot be written to, for tests of a data folder the game may only read.
// Permissions alone do not stop root, so a test that runs as root gives up its rights in a child
// process (inside EXPECT_EXIT) before it touches the folder.
#include <grp.h>
#include <unistd.h>

#include <filesystem>

namespace testkit {

// Folders r-x, files r--, for everyone; `MakeWritable` undoes it so that the folder can be removed.
inline void MakeReadOnly(const std::filesystem::path& root) {
  using std::filesystem::perms;
  constexpr perms kRead = perms::owner_read | perms::group_read | perms::others_read;
  constexpr perms kEnter = perms::owner_exec | perms::group_exec | perms::others_exec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::filesystem::permissions(entry.path(), entry.is_directory() ? kRead | kEnter : kRead);
  }
  std::filesystem::permissions(root, kRead | kEnter);
}

inline void MakeWritable(const std::filesystem::path& root) {
  using std::filesystem::perms;
  std::filesystem::permissions(root, perms::owner_all, std::filesystem::perm_options::add);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::filesystem::permissions(entry.path(), perms::owner_all, std::filesystem::perm_options::add);
  }
}

// Becomes the unprivileged user "nobody" when running as root; false when that fails. Call only in a
// child process: it cannot be undone.
inline bool GiveUpRootRights() {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace testkit
