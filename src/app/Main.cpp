#include "app/InstanceLock.h"
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App cli{"Glintora: join the stars, and the picture fills with colour."};
  cli.set_version_flag("--version", "glintora 2.0.0");
  app::Options options;
  app::AddOptions(cli, options);
  CLI11_PARSE(cli, argc, argv);

  if (options.dataDir.empty()) options.dataDir = app::DefaultDataDir();
  std::string error;
  auto lock = app::InstanceLock::Acquire(options.dataDir, error);
  if (!lock) {
    std::fprintf(stderr, "glintora: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
