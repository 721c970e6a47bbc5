#pragma once
// The scene a run starts with, chosen by name: the game's own loading scene, or a developer's scene
// (the showcase). Builders are registered before the run starts; the game registers "game" through
// RegisterGameScenes.
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

struct AppSetup;

// Builds the first scene's objects (roots made with Node::Create belong to it).
using FirstSceneBuilder = std::function<void(engine::Scene& scene, const AppSetup& setup)>;

class FirstScenes {
 public:
  // The game's own first scene, and a blank night sky used until the game registers it.
  static constexpr const char* Game = "game";
  static constexpr const char* Blank = "blank";

  static void Register(const std::string& name, FirstSceneBuilder builder);
  // Null when no builder has that name.
  static const FirstSceneBuilder* Find(const std::string& name);
  static std::vector<std::string> Names();
  // "game" once registered, else "blank".
  static std::string Default();
};

// Where the game's loading scene and its loader plug in: registers FirstScenes::Game. Called once by
// each binary before its first run.
void RegisterGameScenes();

}  // namespace app
