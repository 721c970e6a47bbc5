#include "SceneTree.h"

#include "GameHost.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/common.hpp>

#include <cmath>
#include <limits>

#include <string>

namespace drive {
namespace {

using engine::ui::RectTransform;

// Whether a component of the node takes presses or clicks now: a button, or any other receiver of
// pointer events (the scenes' solve-piece button, a diorama that takes a tap on its next piece).
bool TakesTaps(engine::Node& node) {
  for (const auto& component : node.Components()) {
    auto* receiver = dynamic_cast<engine::ui::PointerReceiver*>(component.get());
    if (receiver != nullptr && component->IsActiveAndEnabled() &&
        (receiver->PointerKinds() & (engine::ui::kPointerClick | engine::ui::kPointerDown)) != 0) {
      return true;
    }
  }
  return false;
}

// The rectangle in screenshot pixels (top left origin), the label's text, and whether a tap at the
// centre would reach a widget on this node now.
void DescribeUi(engine::Node& node, glm::ivec2 screen, nlohmann::json& object) {
  auto* rect = node.GetComponent<RectTransform>();
  auto* canvas = node.GetComponentInParent<engine::ui::Canvas>();
  if (rect == nullptr || canvas == nullptr) return;
  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
  for (const glm::vec3& corner : rect->LocalCorners()) {
    const glm::vec2 point = canvas->LocalToScreen(*rect, glm::vec2(corner));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const auto height = static_cast<float>(screen.y);
  object["rect"] = {std::lround(low.x), std::lround(height - high.y), std::lround(high.x - low.x),
                    std::lround(high.y - low.y)};
  if (auto* label = node.GetComponent<engine::ui::Label>()) object["text"] = label->Text();
  if (TakesTaps(node)) {
    auto* ui = engine::ui::UiSystem::TryCurrent();
    object["pressable"] = ui != nullptr && ui->WouldReceiveTap(*rect, (low + high) * 0.5F);
  }
}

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
  DescribeUi(node, screen, object);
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
