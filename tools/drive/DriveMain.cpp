// glintora-drive: the game on the simulated device, driven one JSON line at a time (see DriveProtocol.h).
#include "DriveProtocol.h"
#include "GameHost.h"
#include "app/Content.h"
#include "app/FirstScene.h"
#include "app/InstanceLock.h"
#include "app/Options.h"
#include "engine/log/Log.h"
#include "foundation/host/AppVersion.h"
#include "showcase/Showcase.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

// Exits with 0 at the end of the input, 2 for bad arguments and 1 when the start or the run fails.
// Messages go to standard error, leaving standard output to the answers.
int main(int argc, char** argv) {
  CLI::App cli{"Runs Glintora on a simulated device, driven by JSON lines on standard input."};
  cli.set_version_flag("--version", std::string("glintora-drive ") + Quarnel::Foundation::AppVersion);
  drive::HostSetup setup;
  app::AddOptions(cli, setup.app.options);
  std::string now;
  cli.add_option("--now", now, "The wall clock at the start, local time: 2026-12-26T12:00:00");
  cli.add_option("--seed", setup.app.seed, "Seed for whatever the run draws at random");
  cli.add_option("--scene", setup.app.firstScene, "The first scene (default: the game's)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // --help and --version arrive here as exceptions. CLI::Success derives from ParseError, so it
    // has to be caught first.
    return cli.exit(done);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "glintora-drive: %s (see --help)\n", error.what());
    return 2;
  }

  try {
    if (!now.empty()) {
      setup.now = drive::ParseLocalTime(now);
      if (!setup.now) {
        std::fprintf(stderr, "glintora-drive: --now: expected a local time like 2026-12-26T12:00:00\n");
        return 2;
      }
    }
    // Both registrations come before the --scene check, which looks the name up in FirstScenes.
    app::RegisterGameScenes();
    showcase::Register();
    if (!setup.app.firstScene.empty() && app::FirstScenes::Find(setup.app.firstScene) == nullptr) {
      std::fprintf(stderr, "glintora-drive: --scene: no scene called \"%s\"\n", setup.app.firstScene.c_str());
      return 2;
    }
    // Declared outside the block so that it is held for the whole session and released after the
    // host is destroyed. Without a data folder no lock is taken.
    std::optional<app::InstanceLock> lock;
    if (!setup.app.options.dataDir.empty()) {
      std::string error;
      lock = app::InstanceLock::Acquire(setup.app.options.dataDir, error);
      if (!lock) {
        std::fprintf(stderr, "glintora-drive: %s\n", error.c_str());
        return 1;
      }
      if (!lock->Writable()) {
        engine::log::Warning("The data folder {} cannot be written to: the game is played without saving",
                             setup.app.options.dataDir.string());
      }
    }
    setup.app.shareDir = app::FindShareDir();
    if (auto missing = app::CheckContent(setup.app.shareDir)) {
      std::fprintf(stderr, "glintora-drive: %s\n", missing->c_str());
      return 1;
    }

    // The host takes its own copy of the setup, so every field must be filled in by now.
    drive::GameHost host(setup);
    drive::DriveSession session(host);
    std::string line;
    while (std::getline(std::cin, line)) {
      // A blank line gets no answer, so a client must not wait for one.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      // Flushed after each answer: a client that waits for it before sending its next request
      // would otherwise hang.
      std::cout << session.Handle(std::string_view(line)) << '\n' << std::flush;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glintora-drive: %s\n", e.what());
    return 1;
  }
}
