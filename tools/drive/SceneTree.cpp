#include "SceneTree.h"

#include "GameHost.h"
#include "engine/scene/Node.h"

#include <string>

namespace drive {
namespace {

void Describe(engine::Node& node, const std::string& parentPath, glm::ivec2 screen, nlohmann::json& out) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  const std::string path = parentPath.empty() ? node.Name() : parentPath + "/" + node.Name();
  nlohmann::json object{{"path", path}};
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : node.Components()) {
    const engine::Component& each = *component;
    if (each.IsAlive()) components.push_back(ShortTypeName(typeid(each)));
  }
  object["components"] = std::move(components);
  (void)screen;
  out.push_back(std::move(object));
  for (const auto& child : node.Children()) Describe(*child, path, screen, out);
}

}  // namespace

nlohmann::json DescribeScenes(engine::Engine& engine, glm::ivec2 screen) {
  nlohmann::json out = nlohmann::json::array();
  auto& scenes = engine.Scenes();
  for (engine::Scene* scene : scenes.Scenes()) {
    for (const auto& root : scene->Roots()) Describe(*root, "", screen, out);
  }
  for (const auto& root : scenes.PersistentScene().Roots()) Describe(*root, "", screen, out);
  return out;
}

}  // namespace drive
