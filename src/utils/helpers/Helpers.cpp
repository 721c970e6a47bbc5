/*
 * Holds the helpers that need the running engine, the scene or the text codecs. They keep no state
 * of their own apart from the random generator, which lives as long as the run. Those that look up
 * the engine, scene manager or canvas fall back to a default when there is none.
 */
#include "utils/helpers/Helpers.h"

#include "engine/Engine.h"
#include "engine/device/Display.h"
#include "engine/io/Base64.h"
#include "engine/io/Utf16.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/trigonometric.hpp>
#include "foundation/utils/RunScoped.h"

#include <chrono>
#include <stdexcept>

namespace Quarnel::Foundation::Utils {

float DeviceInputInfo::PPI() {
  const auto* running = engine::Engine::TryCurrent();
  const auto* display = running != nullptr ? running->GetDevice().display : nullptr;
  // A missing engine or display counts as 0 dpi, which the overload turns into the default of 200.
  return PPI(display != nullptr ? display->Dpi() : 0);
}

std::string ObfuscationUtils::ObfuscateBase64(const std::string& text) {
  if (text.empty()) return text;
  // The text "A" becomes the bytes 41 00 in hexadecimal and then "QQA=".
  return engine::Base64Encode(engine::Utf8ToUtf16Le(text));
}

std::string ObfuscationUtils::DeobfuscateBase64(const std::string& text) {
  if (text.empty()) return text;
  const auto bytes = engine::Base64Decode(text);
  // The decoder reports bad input by an empty result, which is turned into an exception here so
  // that it is not mistaken for empty text.
  if (!bytes) throw std::runtime_error("not Base64 text");
  return engine::Utf16LeToUtf8(*bytes);
}

std::mt19937& GlobalRandom::Generator() {
  struct Slot {
    std::mt19937 generator{static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  };
  return RunScoped<Slot>().generator;
}

void GameObjectExtensions::SetLayer(engine::Node& node, int layer, bool recursively) {
  if (recursively) {
    node.SetLayerRecursively(layer);
  } else {
    node.SetLayer(layer);
  }
}

void GameObjectExtensions::SetLayer(engine::Node& node, std::string_view layerName, bool recursively) {
  SetLayer(node, engine::LayerNamed(layerName), recursively);
}

std::string TransformExtensions::GetHierarchyPath(const engine::Node& node) {
  std::string path;
  // Climbs from the node to the root and inserts each name at the front: "/Icon", "/Panel/Icon",
  // "/Root/Panel/Icon". In a scene called Main the result is "Main/Root/Panel/Icon"; if the scene
  // is not found, the path starts with the slash.
  for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) path.insert(0, "/" + at->Name());
  const auto* scenes = engine::SceneManager::TryCurrent();
  const auto* scene = scenes != nullptr ? scenes->Get(node.GetScene()) : nullptr;
  return (scene != nullptr ? scene->Name() : std::string{}) + path;
}

std::pair<glm::vec3, glm::vec3> RectTransformExtensions::GetWorldBounds(const engine::ui::RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  // Both limits start at a real corner; starting from zero would stretch the box to the origin for
  // a rectangle far from it.
  glm::vec3 low = corners[0];
  glm::vec3 high = corners[0];
  for (const auto& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low, high};
}

bool RectTransformExtensions::TryGetScreenPosition(const engine::ui::RectTransform& rect, glm::vec2& position) {
  position = {0, 0};
  const auto* canvas = rect.GetNode().GetComponentInParent<engine::ui::Canvas>();
  if (canvas == nullptr) return false;
  // The world position is first brought into the canvas's local space, which CanvasToScreen is
  // given, and its depth is dropped.
  const auto local = canvas->GetNode().InverseTransformPoint(rect.GetNode().Position());
  position = canvas->CanvasToScreen({local.x, local.y});
  return true;
}

void AnimatorExtensions::ResetAllTriggers(engine::Animator& animator) { animator.ResetAllTriggers(); }

bool AnimatorExtensions::HasParameter(const engine::Animator& animator, const std::string& name,
                                      engine::ParameterKind kind) {
  return animator.HasParameter(name, kind);
}

glm::vec2 CameraExtensions::Size(const engine::CameraSettings& camera, float aspect, float distance) {
  // An orthographic view has the same height at any distance: a size of 5 gives 10. In perspective
  // the height grows with distance: a 90 degree field of view at distance 10 gives 2 * 10 *
  // tan(45°) = 20, and an aspect of 1.5 makes the width 30.
  const float height = camera.projection == engine::Projection::Orthographic
                           ? 2 * camera.orthographicSize
                           : 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {height * aspect, height};
}

}  // namespace Quarnel::Foundation::Utils
