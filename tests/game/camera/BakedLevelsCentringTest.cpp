#include "gameplay/camera/CameraCentring.h"
#include "gameplay/camera/GameplayCamera.h"

#include "authored/BoardTemplates.h"
#include "authored/GameplayOverlayLayout.h"
#include "data/puzzle/PuzzlePresetLoader.h"
#include "gameplay/view/PuzzleVertexView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
namespace layout = Quarnel::Pellion::Authored;

struct Shape {
  const char* name;
  glm::vec2 screen;
};

// Every level as baked: each segment opens in turn, the camera centres on it, and every star that the
// segment opens, drawn at its largest, stays clear of the HUD's bands and has at least its own radius of
// sky between it and the screen's sides, on the three screen shapes.
TEST(BakedLevels, EveryOpenStarIsOnTheBoardAfterEachCentring) {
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
      // The canvas is 2160 units high, matched by height.
      const float pixelsPerCanvas = shape.screen.y / 2160.0F;
      const float side = layout::kBoardSide * pixelsPerCanvas;
      const float bottom = layout::kHudBottomBand * pixelsPerCanvas;
      const float top = shape.screen.y - (layout::kHudTopBand * pixelsPerCanvas);
      GameplayCamera camera(shape.screen);
      camera.SetMaxZoom(preset.maxZoom);
      camera.SetScreenSpaceBounds({{side, bottom, 0}, {shape.screen.x - side, top, 0}});
      CameraCentring centring(camera);
      for (std::size_t s = 0; s < preset.segmentsBounds.size(); ++s) {
        const glm::vec4 b = preset.segmentsBounds[s];
        const glm::vec2 half(b.z / 2, b.w / 2);
        centring.Start({{glm::vec2(b.x, b.y) - half, 0}, {glm::vec2(b.x, b.y) + half, 0}});
        for (int frame = 0; frame < 60 && centring.State() == CameraCentring::AnimationState::Centring; ++frame) {
          centring.Update(1.0F / 60);
        }
        // The board scales the stars by 1 / zoom, so that they keep their size on screen.
        const float disc = layout::StarDiscRadius(PuzzleVertexView::kMaxRadius) / camera.Zoom();
        for (const auto& vertex : preset.vertices) {
          if (vertex.requiredConnections.size() <= s || vertex.requiredConnections[s].Count() == 0) continue;
          const glm::vec2 p = camera.WorldToScreenPoint(vertex.position);
          const float r = camera.WorldToScreenPoint(vertex.position + glm::vec2(disc, 0)).x - p.x;
          ++checked;
          ASSERT_TRUE(p.x - (2 * r) >= 0 && p.x + (2 * r) <= shape.screen.x && p.y - r >= bottom && p.y + r <= top)
              << file.filename() << " segment " << s << " vertex " << vertex.index << " on " << shape.name << " at ("
              << p.x << ", " << p.y << ") radius " << r << ", zoom " << camera.Zoom();
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
