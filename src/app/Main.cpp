#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Glintora: join the stars, and the picture fills with colour."};
  app.set_version_flag("--version", "glintora 2.0.0");
  CLI11_PARSE(app, argc, argv);
  std::puts("Glintora");
  return 0;
}
