/*
 * Registers cameras in the current render registry while they are enabled, and derives the drawing
 * order and the main camera from that list on demand.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Built anew on each call, so it reflects the settings, node placement and screen size of that
// moment.
CameraView Camera::View() const { return {settings_, GetNode().WorldMatrix(), SceneRenderer::ScreenSize()}; }

std::vector<Camera*> Camera::AllCameras() {
  const auto& enabled = RenderRegistry::Current().cameras;
  std::vector<std::size_t> order(enabled.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable by depth: equal depths keep the order they were enabled in.
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    // The sort itself is not stable, so the index breaks ties: depths 1, 0, 1 give the order 1, 0,
    // 2.
    return enabled[a]->Depth() != enabled[b]->Depth() ? enabled[a]->Depth() < enabled[b]->Depth() : a < b;
  });
  std::vector<Camera*> cameras;
  cameras.reserve(order.size());
  for (const auto i : order) cameras.push_back(enabled[i]);
  return cameras;
}

Camera* Camera::Main() {
  const auto cameras = AllCameras();
  // Lowest depth comes first, so this is the camera drawn before the others.
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { RenderRegistry::Current().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderRegistry::Current().cameras, this); }

}  // namespace engine
