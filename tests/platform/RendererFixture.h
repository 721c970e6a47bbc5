/*
 * Gives the platform tests a real offscreen renderer and the small pieces they feed it.
 * RendererTest keeps one renderer for a whole suite: a test takes a list from Screen, fills its
 * pass with batches built on Triangles and renders it. DrawUi does the same for the current UI,
 * with a renderer its caller passes in. ShareDir finds the shaders for the suite's renderer and
 * for tests that build a device or window of their own.
 */
#pragma once
// Draws small draw lists offscreen through the real renderer.
#include "engine/render/DrawList.h"
#include "engine/render/Png.h"
#include "engine/ui/UiSystem.h"
#include "platform/simulated/OffscreenRenderer.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_render {

inline std::filesystem::path ShareDir() {
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR")) return dir;
  // Without the variable, a binary at /opt/app/bin/tests gives /opt/app/share/glintora; /proc ties
  // this to Linux.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "glintora";
}

// The UI as it stands, drawn over black; with GLINTORA_UI_SHOT_DIR set, the frame is kept there as
// <name>.png.
inline engine::Image DrawUi(platform::OffscreenRenderer& renderer, glm::ivec2 size, const std::string& name) {
  engine::DrawList list;
  list.size = size;
  engine::ui::UiSystem::Current().AppendPasses(list, {});
  // Black goes on the first pass, beneath what later passes draw; front() needs at least one pass
  // to have been appended.
  list.passes.front().clearColor = glm::vec4(0, 0, 0, 1);
  engine::Image shot = renderer.Render(list);
  if (const char* dir = std::getenv("GLINTORA_UI_SHOT_DIR")) {
    engine::WritePng(shot, std::filesystem::path(dir) / (name + ".png"));
  }
  return shot;
}

class RendererTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { renderer = std::make_unique<platform::OffscreenRenderer>(ShareDir() / "shaders"); }
  static void TearDownTestSuite() { renderer.reset(); }

  // A pixel-space orthographic pass over a size x size screen, cleared to `clear`.
  static engine::DrawList Screen(int size, glm::vec4 clear) {
    engine::DrawList list;
    list.size = {size, size};
    auto& pass = list.passes.emplace_back();
    pass.projection = glm::ortho(0.0F, static_cast<float>(size), 0.0F, static_cast<float>(size), -1.0F, 1.0F);
    pass.clearColor = clear;
    return list;
  }

  static std::shared_ptr<engine::Mesh> Triangles(std::vector<glm::vec3> corners, glm::vec4 color,
                                                 std::vector<glm::vec4> uv0 = {}) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<std::uint16_t> indices(corners.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint16_t>(i);
    // The colours take their count from corners, so they are set before corners is moved away.
    mesh->SetColors(std::vector<glm::vec4>(corners.size(), color));
    mesh->SetPositions(std::move(corners));
    mesh->SetIndices(std::move(indices));
    if (!uv0.empty()) mesh->SetUv0(std::move(uv0));
    return mesh;
  }

  static inline std::unique_ptr<platform::OffscreenRenderer> renderer;
};

}  // namespace testing_render
