/*
 * Registers the game's scenes, then hands control to the desktop runner.
 */
#include "app/DesktopMain.h"
#include "app/FirstScene.h"

int main(int argc, char** argv) {
  app::RegisterGameScenes();
  return app::RunDesktop(argc, argv, {});
}
