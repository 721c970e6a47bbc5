/*
 * Takes a desktop program from its command line to its exit code: 0 after a normal run, 2 for
 * arguments that do not parse, 1 for a failure after that. The data folder is settled and locked
 * first, then the content is checked, and only then are the window and the game made.
 */
#include "app/DesktopMain.h"

#include "app/Content.h"
#include "app/FirstScene.h"
#include "app/GameApp.h"
#include "app/InstanceLock.h"
#include "app/Options.h"
#include "engine/log/Log.h"
#include "foundation/host/AppVersion.h"
#include "platform/desktop/DesktopDevice.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace app {

int RunDesktop(int argc, char** argv, const DesktopProgram& program) {
  const char* name = program.name.c_str();
  CLI::App cli{program.description};
  cli.set_version_flag("--version", program.name + " " + Quarnel::Foundation::AppVersion);
  Options options;
  AddOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // Help and version requests also arrive as exceptions. Success derives from ParseError, so it
    // has to be caught first, or --help would end as an error with code 2.
    return cli.exit(done);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", name, error.what());
    return 2;
  }

  try {
    // Filled in before the lock and before setup copies the options; GameApp would take an empty
    // folder as a request to keep saves in memory.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    std::string error;
    // Declared ahead of the device and the game, so it is destroyed after both and is held for the
    // whole run.
    auto lock = InstanceLock::Acquire(options.dataDir, error);
    if (!lock) {
      std::fprintf(stderr, "%s: %s\n", name, error.c_str());
      return 1;
    }
    if (!lock->Writable()) {
      engine::log::Warning("The data folder {} cannot be written to: the game is played without saving",
                           options.dataDir.string());
    }
    AppSetup setup{.options = options, .shareDir = FindShareDir(), .firstScene = program.firstScene};
    if (auto missing = CheckContent(setup.shareDir)) {
      std::fprintf(stderr, "%s: %s\n", name, missing->c_str());
      return 1;
    }
    engine::log::Info("Content from {}, saves in {}", setup.shareDir.string(), options.dataDir.string());

    platform::DesktopWindow::Options window;
    window.title = program.name == "glintora" ? "Glintora" : program.name;
    if (options.size) window.size = {options.size->width, options.size->height};
    window.shaderRoot = setup.shareDir / "shaders";
    platform::DesktopDevice device(window);
    GameApp game(device.Bundle(), setup);
    game.Run();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
}

}  // namespace app
