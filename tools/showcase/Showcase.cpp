/*
 * Registers, under SceneName, a builder that ignores both its arguments and adds the gem, then the
 * panel.
 */
#include "showcase/Showcase.h"

#include "Gem.h"
#include "Panel.h"
#include "app/FirstScene.h"

namespace showcase {
namespace {

void Build(engine::Scene& /*scene*/, const app::AppSetup& /*setup*/) {
  BuildGem();
  Panel::Build();
}

}  // namespace

void Register() { app::FirstScenes::Register(SceneName, Build); }

}  // namespace showcase
