/*
 * Maps scene names to the builders that fill them, in one table shared by the whole process.
 * Registration must come before a run looks up its scene; the blank scene needs none, because a
 * lookup adds it on demand.
 */
#include "app/FirstScene.h"

#include "app/GameApp.h"
#include "authored/GameScenes.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

#include <map>

namespace app {
namespace {

std::map<std::string, FirstSceneBuilder>& Builders() {
  // Built on first use, so registering during static initialisation works too.
  static std::map<std::string, FirstSceneBuilder> builders;
  return builders;
}

void BuildBlank(engine::Scene& /*scene*/, const AppSetup& /*setup*/) {
  auto* camera = engine::Node::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetBackground(BackgroundColor);
}

}  // namespace

void FirstScenes::Register(const std::string& name, FirstSceneBuilder builder) {
  // Registering a name again replaces its builder.
  Builders()[name] = std::move(builder);
}

const FirstSceneBuilder* FirstScenes::Find(const std::string& name) {
  // Added only when absent, so a builder registered under this name is kept.
  if (name == Blank && !Builders().contains(Blank)) Builders()[Blank] = BuildBlank;
  auto it = Builders().find(name);
  // Map entries do not move, so the pointer outlives later registrations of other names.
  return it != Builders().end() ? &it->second : nullptr;
}

std::vector<std::string> FirstScenes::Names() {
  // Called for its side effect: the list then includes the blank scene.
  Find(Blank);
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

std::string FirstScenes::Default() { return Find(Game) != nullptr ? Game : Blank; }

void RegisterGameScenes() {
  FirstScenes::Register(FirstScenes::Game, [](engine::Scene& /*scene*/, const AppSetup& setup) {
    // Stays null when loading throws, and is passed on that way.
    std::shared_ptr<Quarnel::Pellion::GlobalSettings> settings;
    try {
      settings = Quarnel::Pellion::Authored::LoadGameSettings(setup.shareDir);
    } catch (const std::exception& error) {
      // The loading screen still shows, and says that the game cannot start; the log says why.
      engine::log::Error("{}", error.what());
    }
    Quarnel::Pellion::Authored::BuildLoadingScene(std::move(settings));
  });
}

}  // namespace app
