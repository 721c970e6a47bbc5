/*
 * Builds the draw list of a frame from the cameras. Install registers Build with the engine; Build
 * turns each active camera into one pass of sorted batches and notes the camera's depth in a
 * parallel vector. The UI then gets both, so passes and depths have to grow together, one entry
 * each per camera.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Raycast.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

namespace {
// By order, opaque before the rest within an order, and otherwise as collected.
void SortBatches(std::vector<Batch>& batches) {
  // Sorts indices and then moves each batch once. The index is the last part of the key, because
  // std::ranges::sort is not stable and equal batches would otherwise lose their collected order.
  // Sort orders 1, 0, 0 with only the last one opaque come out as indices 2, 1, 0.
  std::vector<std::size_t> order(batches.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto key = [&](std::size_t i) {
    return std::make_tuple(batches[i].sortOrder, batches[i].material.state.blend == BlendMode::Opaque ? 0 : 1, i);
  };
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<Batch> sorted;
  sorted.reserve(batches.size());
  for (const auto i : order) sorted.push_back(std::move(batches[i]));
  batches = std::move(sorted);
}
}  // namespace

glm::ivec2 SceneRenderer::ScreenSize() {
  const Engine* engine = Engine::TryCurrent();
  if (engine != nullptr && engine->GetDevice().display != nullptr) return engine->GetDevice().display->Size();
  return {1080, 2160};
}

void SceneRenderer::Install(Engine& engine) { engine.SetDrawListBuilder(&SceneRenderer::Build); }

void SceneRenderer::Build(DrawList& list) {
  list = {};
  list.size = ScreenSize();
  std::vector<float> depths;
  for (Camera* camera : Camera::AllCameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Emitted before the view is taken, so that what a listener changes on the camera can still
    // reach this pass.
    camera->BeforeDraw.Emit();
    const CameraView view = camera->View();
    CameraPass pass;
    pass.view = view.View();
    pass.projection = view.ProjectionMatrix();
    // The pass gets a viewport of its own only when the camera's differs from the full screen.
    if (view.Viewport() != PixelRect{{0, 0}, list.size}) pass.viewport = view.Viewport();
    pass.clearColor = camera->Background();
    pass.clearDepth = camera->ClearsDepth();
    pass.lighting = Light::Current();
    for (Renderer* renderer : Renderer::All()) {
      if ((LayerBit(renderer->GetNode().Layer()) & camera->CullingMask()) == 0) continue;
      renderer->Collect(view, pass.batches);
    }
    SortBatches(pass.batches);
    list.passes.push_back(std::move(pass));
    depths.push_back(camera->Depth());
    camera->AfterDraw.Emit();
  }
  // Canvases go over the scene of every camera of their depth or less.
  if (ui::UiSystem* system = ui::UiSystem::TryCurrent()) system->AppendPasses(list, depths);
}

}  // namespace engine
