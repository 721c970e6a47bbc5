/*
 * Lists lights in the RenderRegistry while they are enabled and picks the one that lights a pass.
 * New lights go to the end, so among several in the active scene the one enabled first wins.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Lighting Light::GetLighting() const { return {GetNode().Forward(), color_ * intensity_, ambient_}; }

Lighting Light::Current() {
  const auto& lights = RenderRegistry::Current().lights;
  // With no light listed, the defaults of Lighting apply, ambient 0.25 included.
  if (lights.empty()) return {};
  if (Engine* engine = Engine::TryCurrent(); engine != nullptr) {
    const SceneHandle active = engine->Scenes().ActiveScene();
    for (const Light* light : lights) {
      if (light->GetNode().GetScene() == active) return light->GetLighting();
    }
  }
  return lights.front()->GetLighting();
}

void Light::OnEnable() { RenderRegistry::Current().lights.push_back(this); }

void Light::OnDisable() { std::erase(RenderRegistry::Current().lights, this); }

}  // namespace engine
