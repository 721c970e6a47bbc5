// The game on a data folder that cannot take a save: it starts, a level is played to its last triangle,
// the log says that the game could not save, and the files of the earlier run are untouched, so
// the next run that can write starts from them without a complaint.
#include "GameJourney.h"

#include "engine/io/AtomicWrite.h"
#include "testkit/LogCapture.h"
#include "testkit/WriteRights.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using journey::GameJourney;
namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

Files Read(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = fs::relative(entry.path(), root).generic_string();
    if (!entry.is_regular_file() || path == engine::kPendingWritePath) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[path] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

void Put(const fs::path& root, const Files& files) {
  for (const auto& [path, bytes] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << bytes;
  }
}

bool WriteText(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// In a mount namespace of this process alone: a small memory file system over `folder` holding `files`,
// then filled to the last byte. False where the system does not allow a namespace of one's own.
bool MountFullDisk(const fs::path& folder, const Files& files) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteText("/proc/self/setgroups", "deny") || !WriteText("/proc/self/uid_map", fmt::format("0 {} 1", uid)) ||
        !WriteText("/proc/self/gid_map", fmt::format("0 {} 1", gid))) {
      return false;
    }
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount("glintora-full", folder.c_str(), "tmpfs", 0, "size=512k") != 0) return false;
  Put(folder, files);
  const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const std::string block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::fsync(fd);
  ::close(fd);
  return true;
}

class UnsavableJourney : public GameJourney {
 protected:
  // The earlier run: the first level opened and one line drawn, once the board takes lines.
  void PlayEarlierRun() {
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null() && !Board()["blocked"].get<bool>(); }, 600));
    const auto board = Board();
    ASSERT_FALSE(board["missing"].empty());
    Draw(board, board["missing"][0][0].get<int>(), board["missing"][0][1].get<int>());
    Step(30);
    Quit();
    ASSERT_TRUE(testkit::TakeErrors().empty());
  }

  // Runs in a child process, which may give up root's rights for good: the exit code tells the parent
  // what went wrong (0 nothing).
  [[noreturn]] void PlayWithoutSaving(bool fullDisk) {
    const Files earlier = Read(data.Path());
    if (fullDisk) {
      if (!MountFullDisk(data.Path(), earlier)) Exit(kNoFullDisk, "");
    } else if (!testkit::GiveUpRootRights()) {
      Exit(2, "cannot give up root's rights");
    }
    Start();
    if (!StepUntil([&] { return !Board()["level"].is_null(); }, 300)) Exit(3, "no level opened");
    if (!FinishLevel()) Exit(4, "the level could not be finished");
    Step(120);
    const auto errors = testkit::TakeErrors();
    const bool said = std::ranges::any_of(
        errors, [](const std::string& e) { return e.find("Could not save '") != std::string::npos; });
    if (!said) {
      for (const auto& error : errors) std::fprintf(stderr, "logged: %s\n", error.c_str());
      Exit(5, "the log does not say that the game could not save");
    }
    Quit();
    Files after = Read(data.Path());
    after.erase("filler");
    if (after != earlier) Exit(6, "a file of the earlier run changed");
    Exit(0, "");
  }

  [[noreturn]] static void Exit(int code, const char* why) {
    if (code != 0) std::fprintf(stderr, "%s\n", why);
    std::_Exit(code);
  }

  static constexpr int kNoFullDisk = 77;

  // The exit code of PlayWithoutSaving in a child process.
  int PlayWithoutSavingInAChild(bool fullDisk) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) PlayWithoutSaving(fullDisk);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The next run that can write: it opens the game on the earlier run without a complaint.
  void ExpectAStartWithoutComplaint() {
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
    EXPECT_TRUE(testkit::TakeErrors().empty());
    Quit();
  }
};

TEST_F(UnsavableJourney, ADataFolderThatCannotBeWrittenToIsPlayedWithoutSaving) {
  PlayEarlierRun();
  const Files earlier = Read(data.Path());
  ASSERT_TRUE(std::ranges::any_of(earlier, [](const auto& file) { return file.first.starts_with("Saves/"); }));
  testkit::MakeReadOnly(data.Path());
  EXPECT_EQ(PlayWithoutSavingInAChild(false), 0);
  EXPECT_EQ(Read(data.Path()), earlier);
  testkit::MakeWritable(data.Path());
  ExpectAStartWithoutComplaint();
}

TEST_F(UnsavableJourney, AFullDiskIsPlayedWithoutSaving) {
  PlayEarlierRun();
  const int code = PlayWithoutSavingInAChild(true);
  if (code == kNoFullDisk) GTEST_SKIP() << "this system allows no mount namespace for a full disk";
  EXPECT_EQ(code, 0);
  ExpectAStartWithoutComplaint();
}

}  // namespace
