#include "gameplay/camera/CameraCentring.h"
#include "gameplay/camera/GameplayCamera.h"

#include "data/puzzle/PuzzlePresetLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;

// The board's rectangle below the HUD's top band (progress, hint text) and above its buttons, in units of
// the 2160-high canvas that is matched by height.
constexpr float kTopBand = 280.0F;
constexpr float kBottomBand = 320.0F;

struct Shape {
  const char* name;
  glm::vec2 screen;
};

// Every level as baked: each segment opens in turn, the camera centres on it, and every vertex that the
// segment opens shows inside the board's rectangle, on the three screen shapes.
TEST(BakedLevels, EveryOpenVertexIsOnTheBoardAfterEachCentring) {
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  const std::filesystem::path folder = std::filesystem::path(share != nullptr ? share : "") / "puzzles";
  if (share == nullptr || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no baked levels in " << folder;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  ASSERT_FALSE(files.empty()) << folder;

  const std::vector<Shape> shapes = {{"540x1080", {540, 1080}}, {"9:16", {1080, 1920}}, {"3:4", {1536, 2048}}};
  int checked = 0;
  for (const auto& file : files) {
    const PuzzlePreset preset = LoadPuzzlePreset(file);
    for (const auto& shape : shapes) {
      const float pixelsPerCanvas = shape.screen.y / 2160.0F;
      const float bottom = kBottomBand * pixelsPerCanvas;
      const float top = shape.screen.y - (kTopBand * pixelsPerCanvas);
      GameplayCamera camera(shape.screen);
      camera.SetMaxZoom(preset.maxZoom);
      camera.SetScreenSpaceBounds({{0, bottom, 0}, {shape.screen.x, top, 0}});
      CameraCentring centring(camera);
      for (std::size_t s = 0; s < preset.segmentsBounds.size(); ++s) {
        const glm::vec4 b = preset.segmentsBounds[s];
        const glm::vec2 half(b.z / 2, b.w / 2);
        centring.Start({{glm::vec2(b.x, b.y) - half, 0}, {glm::vec2(b.x, b.y) + half, 0}});
        for (int frame = 0; frame < 60 && centring.State() == CameraCentring::AnimationState::Centring; ++frame) {
          centring.Update(1.0F / 60);
        }
        for (const auto& vertex : preset.vertices) {
          if (vertex.requiredConnections.size() <= s || vertex.requiredConnections[s].Count() == 0) continue;
          const glm::vec2 p = camera.WorldToScreenPoint(vertex.position);
          ++checked;
          ASSERT_TRUE(p.x >= 0 && p.x <= shape.screen.x && p.y >= bottom && p.y <= top)
              << file.filename() << " segment " << s << " vertex " << vertex.index << " on " << shape.name << " at ("
              << p.x << ", " << p.y << "), zoom " << camera.Zoom();
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
