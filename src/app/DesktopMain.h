#pragma once
// The desktop binaries' main: options, the data folder's lock, the content, the window, and the game's
// loop until the window closes. Every failure is one line on standard error and a non-zero exit.
#include <string>

namespace app {

struct DesktopProgram {
  std::string name = "glintora";  // for messages and --version
  std::string description = "Glintora: join the stars, and the picture fills with colour.";
  std::string firstScene;  // empty: the game's own
};

int RunDesktop(int argc, char** argv, const DesktopProgram& program);

}  // namespace app
