#pragma once
// A folder tree that cannot be written to, for tests of a data folder the game may only read.
// Permissions alone do not stop root, so a test that runs as root gives up its rights in a child
// process (inside EXPECT_EXIT) before it touches the folder.
#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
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

// Takes away root's power to pass over permissions, keeping its user id, so that files it owns stay
// readable wherever they are (a build under a home that only root may enter, say); where that fails,
// becomes the unprivileged user "nobody". True at once for any other user; false when both fail. Call
// only in a child process: it cannot be undone.
inline bool GiveUpRootRights() {
  if (::geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[2]{};
  if (::syscall(SYS_capget, &header, caps) == 0) {
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      const auto bit = ~(std::uint32_t{1} << (cap % 32));
      caps[cap / 32].effective &= bit;
      caps[cap / 32].permitted &= bit;
      caps[cap / 32].inheritable &= bit;
    }
    if (::syscall(SYS_capset, &header, caps) == 0) return true;
  }
  constexpr uid_t kNobody = 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace testkit
