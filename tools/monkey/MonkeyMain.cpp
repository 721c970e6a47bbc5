// glintora-monkey: the seeded monkey over the whole game (see Monkey.h).
//
//   glintora-monkey --seed S [--runs K] [--frames N]   runs seeds S .. S+K-1, N frames each
//   glintora-monkey --cases FILE                        runs each "seed frames" line of FILE
//
// Prints one line a run and the failures in full; exits with 1 when a run failed. The folder of a failed
// run (its saves and configuration) is kept and named.
#include "Monkey.h"
#include "app/Content.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One run to make, either read from a file or formed from the options.
struct Case {
  std::uint64_t seed = 0;
  std::uint64_t frames = 0;
};

// "seed frames", one a line; '#' starts a comment.
std::vector<Case> ReadCases(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<Case> cases;
  std::string line;
  // Blank and comment lines are counted too, so the number in the error message is the one an
  // editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    Case each;
    std::string rest;
    // "7 20000 # slow" gives seed 7 and 20000 frames. "7" alone and "7 20000 x" both fall through
    // to the error.
    if (!(fields >> each.seed)) {
      // No seed could be read: a line that is blank, perhaps after its comment was cut, is
      // skipped, and one with other text is an error. The \r allows for Windows line ends.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    } else if (fields >> each.frames && !(fields >> rest)) {
      cases.push_back(each);
      continue;
    }
    throw std::runtime_error(fmt::format("{}:{}: expected \"seed frames\"", file.string(), number));
  }
  return cases;
}

// mkdtemp writes the real name over the X's, so pattern afterwards holds the new folder's path.
// Each run gets its own.
fs::path NewFolder() {
  std::string pattern = (fs::temp_directory_path() / "glintora-monkey-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Drives the whole game with a seeded stream of random input and fails on any logged error"};
  std::uint64_t seed = 1;
  int runs = 1;
  std::uint64_t frames = 20000;
  fs::path casesFile;
  fs::path variantsDir;
  bool verbose = false;
  cli.add_option("--seed", seed, "The first seed");
  cli.add_option("--runs", runs, "How many seeds, one after another")->check(CLI::PositiveNumber);
  cli.add_option("--frames", frames, "Frames of random input a run, before the ending")->check(CLI::PositiveNumber);
  cli.add_option("--cases", casesFile, "Runs the \"seed frames\" lines of this file instead")->check(CLI::ExistingFile);
  cli.add_option("--variants", variantsDir,
                 "A folder of configurations to draw values from, besides the default one (default: the "
                 "content's configs folder)")
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--verbose", verbose, "Every action and log line to standard error");
  // Returns from main by itself on a wrong option or on --help.
  CLI11_PARSE(cli, argc, argv);

  try {
    std::vector<Case> cases;
    if (!casesFile.empty()) {
      // With a file, --seed, --runs and --frames have no effect.
      cases = ReadCases(casesFile);
    } else {
      // Seed 5 with 3 runs gives the seeds 5, 6 and 7.
      for (int i = 0; i < runs; ++i) cases.push_back({seed + static_cast<std::uint64_t>(i), frames});
    }
    const fs::path share = app::FindShareDir();
    // A value here is the message about what the content lacks; it ends the program before a run
    // starts.
    if (auto missing = app::CheckContent(share)) throw std::runtime_error(*missing);
    if (variantsDir.empty()) variantsDir = share / "configs";
    std::vector<fs::path> variants;
    // Without --variants the default folder may not exist; the list then stays empty.
    if (fs::is_directory(variantsDir)) {
      for (const auto& entry : fs::directory_iterator(variantsDir)) {
        if (entry.path().extension() == ".json") variants.push_back(entry.path());
      }
      // A directory is listed in no fixed order. Setups are drawn from this list, so it is sorted
      // for a seed to draw the same one again.
      std::ranges::sort(variants);
    }

    int failed = 0;
    std::uint64_t total = 0;
    const auto began = std::chrono::steady_clock::now();
    for (const auto& each : cases) {
      const fs::path work = NewFolder();
      // One monkey at a time, as they share the log tail; each resets the sink when it is
      // destroyed at the end of the round.
      monkey::Monkey run({.seed = each.seed,
                          .frames = each.frames,
                          .share = share,
                          .variants = variants,
                          .work = work,
                          .verbose = verbose});
      const auto result = run.Run();
      total += result.frames;
      std::printf("seed %llu: %s, %llu frames, %d steps, %d restarts, %d lines, %d won\n",
                  static_cast<unsigned long long>(each.seed), result.ok ? "ok" : "FAILED",
                  static_cast<unsigned long long>(result.frames), result.steps, result.restarts, result.lines,
                  result.levelsWon);
      // A failed run does not stop the others. Its folder stays for a look at the saves, while
      // that of a good run is removed.
      if (result.ok) {
        fs::remove_all(work);
      } else {
        ++failed;
        std::printf("  %s\n  setup: %s\n  kept: %s\n  again: --seed %llu --frames %llu\n", result.failure.c_str(),
                    result.setup.c_str(), work.c_str(), static_cast<unsigned long long>(each.seed),
                    static_cast<unsigned long long>(each.frames));
      }
      // Shows each run's line at once, even when the output goes to a pipe or a file.
      std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%zu runs, %d failed, %llu frames in %.0f s\n", cases.size(), failed,
                static_cast<unsigned long long>(total), seconds);
    return failed == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    // For what goes wrong outside Run, such as an unreadable cases file or a folder that cannot be
    // made. This ends the whole series, so the closing summary is not printed.
    std::fprintf(stderr, "glintora-monkey: %s\n", error.what());
    return 1;
  }
}
