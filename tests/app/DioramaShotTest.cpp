// The four dioramas drawn through the real renderer: empty, half restored and complete, from the front
// and from the other side. Set GLINTORA_DIORAMA_SHOT_DIR to keep the frames as PNG files.
#include "authored/dioramas/Dioramas.h"
#include "core/Director.h"
#include "engine/EngineFixture.h"
#include "engine/render/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/kit/Theme.h"
#include "platform/RendererFixture.h"
#include "scenes/SceneDiorama.h"

#include "../game/scenes/ScenesFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;

struct ShotDisplay : engine::Display {
  glm::ivec2 Size() const override { return {720, 960}; }
  float Dpi() const override { return 0; }
  engine::PixelRect SafeArea() const override { return {{0, 0}, Size()}; }
  bool Visible() const override { return true; }
};

class DioramaShot : public testing_render::RendererTest, public testing::WithParamInterface<std::string> {
 protected:
  DioramaShot() : engine_(engine::Device{.clock = &clock_, .display = &display_}) {
    world_.Load();
    Authored::Dioramas::RegisterDioramas();
  }
  ~DioramaShot() override { Director::Reset(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.seconds += 1.0 / 60;
      engine_.Step();
    }
  }

  // Loads the scene with the first `solved` levels complete and runs its opening to the end.
  Scenes::SceneDiorama& Open(const std::string& id, int solved) {
    world_.CompleteInScene(id, solved);
    const auto load = world_.Scene(id)->LoadScene();
    while (!load.IsDone()) Frames(1);
    EXPECT_EQ(load.Status(), engine::AsyncStatus::Succeeded);
    auto* diorama = engine::SceneManager::Current().FindObjectOfType<Scenes::SceneDiorama>(true);
    diorama->Initialize(world_.Scene(id));
    auto opening = diorama->Open({});
    for (int i = 0; i < 1200 && !opening.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(opening.IsSucceeded());
    Frames(40);  // into the idle loops
    return *diorama;
  }

  engine::Image Draw(const std::string& name) {
    engine::DrawList list;
    engine::SceneRenderer::Build(list);
    list.passes.front().clearColor = engine::ui::kit::GetTheme("default").background;
    engine::Image shot = renderer->Render(list);
    if (const char* dir = std::getenv("GLINTORA_DIORAMA_SHOT_DIR")) {
      engine::WritePng(shot, (std::filesystem::path(dir) / (name + ".png")).string());
    }
    return shot;
  }

  // The share of pixels (every second one on both axes) that differ clearly between two frames.
  static double Changed(const engine::Image& a, const engine::Image& b) {
    int changed = 0;
    int total = 0;
    for (int y = 0; y < a.size.y; y += 2) {
      for (int x = 0; x < a.size.x; x += 2) {
        const auto p = a.At(x, y);
        const auto q = b.At(x, y);
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
        ++total;
      }
    }
    return static_cast<double>(changed) / total;
  }

  enginetest::FakeClock clock_;
  ShotDisplay display_;
  engine::Engine engine_;
  scenestest::ScenesWorld world_;
};

TEST_P(DioramaShot, EachRestoredPieceChangesTheViewFromBothSides) {
  const std::string id = GetParam();
  std::vector<engine::Image> fronts;
  std::vector<engine::Image> backs;
  for (const auto& [stage, solved] : {std::pair{"empty", 0}, std::pair{"half", 3}, std::pair{"complete", 6}}) {
    auto& diorama = Open(id, solved);
    fronts.push_back(Draw(id + "-" + stage + "-front"));
    diorama.CameraController()->Rotate(160);
    Frames(2);
    backs.push_back(Draw(id + "-" + stage + "-back"));
    engine::SceneManager::Current().UnloadAsync(diorama.GetNode().GetScene()).Detach();
    Frames(2);
  }
  for (std::size_t i = 0; i + 1 < fronts.size(); ++i) {
    // Three pieces restored (and the next one lit) change a good part of the picture, seen from either side.
    EXPECT_GT(Changed(fronts[i], fronts[i + 1]), 0.008) << i;
    EXPECT_GT(Changed(backs[i], backs[i + 1]), 0.008) << i;
  }
  EXPECT_GT(Changed(fronts.back(), backs.back()), 0.1);  // the orbit shows another side
}

// The world fills the scenes tab's view whatever its shape: a tall phone's, a 9:16 phone's and a tablet's
// wide one. Whichever of its height or width the world reaches first, it takes most of it, and nothing
// of it is cut off at the view's edges.
TEST_P(DioramaShot, TheWorldFillsAViewOfAnyShape) {
  const std::string id = GetParam();
  auto& diorama = Open(id, 6);
  Frames(240);  // the completion's confetti has fallen
  auto* camera = diorama.CameraController()->Camera();
  const glm::ivec2 screen = display_.Size();
  for (const float height : {0.94F, 0.74F, 0.66F, 0.5F}) {  // width over height 0.8, 1.0, 1.14 and 1.5
    camera->Settings().viewportPosition = {0, 0.04F};
    camera->Settings().viewportSize = {1, height};
    Frames(1);
    const engine::Image shot = Draw(fmt::format("{}-view-{}", id, static_cast<int>(height * 100)));
    const auto sky = shot.At(0, 0);
    glm::ivec2 low(screen);
    glm::ivec2 high(-1);
    for (int y = 0; y < shot.size.y; ++y) {
      for (int x = 0; x < shot.size.x; ++x) {
        const auto p = shot.At(x, y);
        if (std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) < 24) continue;
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      }
    }
    const glm::vec2 view(static_cast<float>(screen.x), height * static_cast<float>(screen.y));
    const glm::vec2 seen = glm::vec2(high - low + 1);
    const float top = static_cast<float>(screen.y) * (1 - 0.04F - height);  // rows from the top
    SCOPED_TRACE(fmt::format("{} in a view of {} x {}: the world {} x {}", id, view.x, view.y, seen.x, seen.y));
    EXPECT_GT(std::max(seen.x / view.x, seen.y / view.y), 0.7F);
    EXPECT_GT(low.x, 0);
    EXPECT_LT(high.x, screen.x - 1);
    EXPECT_GT(static_cast<float>(low.y), top + 1);
    EXPECT_LT(static_cast<float>(high.y), top + view.y - 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Dioramas, DioramaShot, testing::Values("farm", "ocean", "forest", "sky"));

}  // namespace
