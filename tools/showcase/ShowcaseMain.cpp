/*
 * Registers the scene before handing control to RunDesktop; firstScene repeats the text of
 * SceneName, so change both together.
 */
#include "app/DesktopMain.h"
#include "showcase/Showcase.h"

int main(int argc, char** argv) {
  showcase::Register();
  return app::RunDesktop(argc, argv,
                         {.name = "glintora-showcase",
                          .description = "The engine's showcase: every widget, text, motion, particles and light.",
                          .firstScene = "showcase"});
}
