// glintora-savekill: kills a process at random moments while it saves, and checks after every kill that
// the next start loads the data folder without a complaint and that no completion it recorded is lost.
//
//   glintora-savekill worker --data-dir DIR    starts (prints "started"), then completes level after level
//                                              through the save records, printing "done <id>" once a
//                                              completion has returned
//   glintora-savekill run --kills N [--seed S] [--max-delay-ms M] [--data-dir DIR]
//                                              starts a worker N times and kills each with SIGKILL after a
//                                              random delay; prints the result and fails on a lost
//                                              completion or a start that complained
#include "engine/io/AtomicWrite.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "save/InventoryManager.h"
#include "save/SaverJsonCompressed.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
namespace fs = std::filesystem;

constexpr int kStartComplained = 3;
constexpr int kSaveComplained = 4;

std::vector<std::string>& LoggedErrors() {
  static std::vector<std::string> errors;
  return errors;
}

void KeepErrors() {
  engine::log::SetSink([](engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Error) LoggedErrors().emplace_back(text);
  });
}

std::shared_ptr<InventoryManager> Start(const fs::path& folder) {
  auto files = std::make_shared<engine::PosixFileSystem>(folder);
  auto task = InventoryManager::LoadInventory(std::make_shared<SaverJsonCompressed>(files),
                                              std::make_shared<LoaderJsonCompressed>(files), files);
  return task.Result();
}

void Say(const std::string& line) {
  const std::string text = line + "\n";
  // One write, so that a kill never leaves half a line that could be taken for a completion.
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(1);
}

void ExitOnErrors(int code) {
  if (LoggedErrors().empty()) return;
  for (const auto& error : LoggedErrors()) std::fprintf(stderr, "worker: %s\n", error.c_str());
  std::_Exit(code);
}

// A level as the game plays one: opened, its segments stored one by one with some statistics, then
// completed, with a hint spent and a tutorial counted on the way.
[[noreturn]] void Work(const fs::path& folder) {
  KeepErrors();
  const auto inventory = Start(folder);
  ExitOnErrors(kStartComplained);
  Say("started");
  for (;;) {
    auto& progress = inventory->Progress();
    const std::string id = "L" + std::to_string(progress.CompletedLevelsCount() + 1);
    auto open = inventory->GetPuzzleSaveDataAsync(id);
    const auto puzzle = open.Result();
    for (int segment = 0; segment < 2; ++segment) {
      puzzle->IncreaseLevelTotalWrongLinesErrors();
      puzzle->IncreaseLevelCompletedSegments();
    }
    inventory->General().SetHintsCount(inventory->General().HintsCount() % 9 + 1);
    inventory->Tutorial().TrackShow(TutorialType::Hint);
    progress.CompleteLevel(id);
    ExitOnErrors(kSaveComplained);
    Say("done " + id);
  }
}

struct Outcome {
  bool started = false;
  std::vector<std::string> done;
  int status = 0;
};

// Starts a worker and kills it after `delay`, collecting what it reported.
Outcome RunWorker(const fs::path& self, const fs::path& folder, std::chrono::microseconds delay) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot start a worker");
  if (pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::execl(self.c_str(), self.c_str(), "worker", "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(pipeEnds[1]);
  std::string received;
  auto readSome = [&](int timeoutMs) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    if (::poll(&wait, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) return false;
    received.append(buffer, static_cast<std::size_t>(got));
    return true;
  };
  const auto until = std::chrono::steady_clock::now() + delay;
  for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    if (left <= 0) {
      std::this_thread::sleep_for(until - now);
      break;
    }
    readSome(static_cast<int>(left));
  }
  ::kill(pid, SIGKILL);
  Outcome outcome;
  ::waitpid(pid, &outcome.status, 0);
  while (readSome(0)) {
  }
  ::close(pipeEnds[0]);
  // Only whole lines count: a line is written at once after its completion returned.
  std::size_t begin = 0;
  for (auto end = received.find('\n'); end != std::string::npos; end = received.find('\n', begin)) {
    const std::string line = received.substr(begin, end - begin);
    if (line == "started") outcome.started = true;
    if (line.starts_with("done ")) outcome.done.push_back(line.substr(5));
    begin = end + 1;
  }
  return outcome;
}

int Run(const fs::path& self, fs::path folder, int kills, unsigned seed, int maxDelayMs) {
  const bool temporary = folder.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "glintora-savekill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
  }
  fs::create_directories(folder);
  KeepErrors();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delays(0, maxDelayMs * 1000);
  std::set<std::string> recorded;
  int failures = 0;
  int killed = 0;
  int killedWhilePlaying = 0;
  int cutWrites = 0;
  for (int kill = 1; kill <= kills && failures == 0; ++kill) {
    const auto outcome = RunWorker(self, folder, std::chrono::microseconds(delays(random)));
    if (WIFEXITED(outcome.status)) {
      std::fprintf(stderr, "kill %d: the worker ended by itself with %d\n", kill, WEXITSTATUS(outcome.status));
      ++failures;
    } else if (WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL) {
      ++killed;
      if (outcome.started) ++killedWhilePlaying;
    }
    recorded.insert(outcome.done.begin(), outcome.done.end());
    // Every write ends by renaming the temporary file away (the check's start below writes too), so
    // one that is there now was cut off by this kill.
    if (fs::exists(folder / engine::kPendingWritePath)) ++cutWrites;

    LoggedErrors().clear();
    const auto inventory = Start(folder);
    for (const auto& error : LoggedErrors()) {
      std::fprintf(stderr, "kill %d: the start after it logged: %s\n", kill, error.c_str());
      ++failures;
    }
    for (const auto& id : recorded) {
      if (!inventory->Progress().IsLevelComplete(id)) {
        std::fprintf(stderr, "kill %d: the completion of %s is lost\n", kill, id.c_str());
        ++failures;
      }
    }
    if (inventory->Progress().TotalLevelsCompleteCount() < static_cast<int>(recorded.size())) {
      std::fprintf(stderr, "kill %d: %d completions counted, %zu recorded\n", kill,
                   inventory->Progress().TotalLevelsCompleteCount(), recorded.size());
      ++failures;
    }
  }
  std::printf(
      "%d kills (%d after the start, %d during it, %d between a write and its rename), "
      "%zu completions recorded, %d failures\n",
      killed, killedWhilePlaying, killed - killedWhilePlaying, cutWrites, recorded.size(), failures);
  if (temporary && failures == 0) fs::remove_all(folder);
  if (failures > 0) std::printf("the data folder is kept: %s\n", folder.c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Kills a saving process at random moments and checks what the next start finds"};
  cli.require_subcommand(1);
  fs::path folder;
  auto* worker = cli.add_subcommand("worker", "Complete levels through the save records until killed");
  worker->add_option("--data-dir", folder, "The data folder")->required();
  auto* run = cli.add_subcommand("run", "Start and kill workers, checking the data folder after each kill");
  int kills = 20;
  unsigned seed = 1;
  int maxDelayMs = 150;
  run->add_option("--kills", kills, "How many workers to kill")->check(CLI::PositiveNumber);
  run->add_option("--seed", seed, "Seed of the delays");
  run->add_option("--max-delay-ms", maxDelayMs, "The longest a worker runs before it is killed")
      ->check(CLI::PositiveNumber);
  run->add_option("--data-dir", folder, "The data folder (default: a new temporary one)");
  CLI11_PARSE(cli, argc, argv);
  try {
    if (worker->parsed()) Work(folder);
    return Run(fs::read_symlink("/proc/self/exe"), folder, kills, seed, maxDelayMs);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glintora-savekill: %s\n", error.what());
    return 1;
  }
}
