// The bonus picture's offer drawn through the real renderer with the game's own content: its preview's
// glare sweeps across the picture and is gone while the sweep rests. Set GLINTORA_UI_SHOT_DIR to keep
// the frames as PNG files.
#include "app/Content.h"
#include "authored/screens/ScreenTemplates.h"
#include "core/Director.h"
#include "data/ContentLoader.h"
#include "data/ContentManager.h"
#include "engine/Engine.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/render/Png.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/simulated/OffscreenRenderer.h"
#include "save/InventoryManager.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "utils/ui/UIScreensBase.h"

#include "engine/EngineFixture.h"
#include "framework/HostFixture.h"
#include "platform/RendererFixture.h"
#include "testkit/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;

class RewardedLevelShot : public testkit::HostFixture {
 protected:
  static void SetUpTestSuite() {
    renderer = std::make_unique<platform::OffscreenRenderer>(app::FindShareDir() / "shaders");
  }
  static void TearDownTestSuite() { renderer.reset(); }

  void SetUp() override {
    HostFixture::SetUp();
    Configure();
    engine::ui::UiSystem::Current().SetScreen(size, 200);
    engine::ui::UiSystem::Current().SetFonts(&fonts);
    Director::SetDataFolder(std::make_shared<engine::MemoryFileSystem>());
    auto settings = LoadGlobalSettings(app::FindShareDir());
    RegisterLevelAssets(engine::Assets::Current(), settings->contentSettings.availableLevels);
    Director::ConfigureAsync(settings).Result();
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Authored::RegisterScreenTemplates();
    testkit::Logged().clear();
  }
  void TearDown() override {
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  void Frame(int count) {
    for (int i = 0; i < count; ++i) {
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  engine::Image Draw(const std::string& name) { return testing_render::DrawUi(*renderer, size, name); }
  // The share of the pixels inside a rectangle of screen pixels (from the top left) that two frames
  // show in clearly different colours.
  static double Changed(const engine::Image& a, const engine::Image& b, glm::ivec4 box) {
    int changed = 0;
    for (int y = box.y; y < box.y + box.w; ++y) {
      for (int x = box.x; x < box.x + box.z; ++x) {
        if (glm::length(glm::vec3(a.At(x, y)) - glm::vec3(b.At(x, y))) > 20) ++changed;
      }
    }
    return changed / (static_cast<double>(box.z) * box.w);
  }

  static inline std::unique_ptr<platform::OffscreenRenderer> renderer;
  glm::ivec2 size{540, 1080};
  enginetest::FakeClock clock;
  std::unique_ptr<engine::Engine> run = std::make_unique<engine::Engine>(engine::Device{.clock = &clock});
  engine::FontLibrary fonts{app::FindShareDir() / "fonts"};
};

TEST_F(RewardedLevelShot, TheGlareSweepsAcrossThePreviewAndRestsOffIt) {
  std::shared_ptr<LevelConfig> config;
  for (int i = 0; !config && i < Director::Content()->LevelsCount(); ++i) {
    const auto level = Director::Content()->GetLevelConfig(i);
    if (level->Type() == LevelType::Rewarded) config = level;
  }
  ASSERT_NE(config, nullptr);
  auto* screen = Director::UI()->Screens.CreateScreen<UI::UIRewardedLevelScreen>(
      Quarnel::Foundation::UI::UIKeys::Screens::RewardedLevel);
  ASSERT_NE(screen, nullptr);
  screen->glareDuration = 1.2F;
  screen->glareOffset = 2.0F;
  screen->Show(*config).Detach();
  Frame(30);  // loaded, risen, and the sweep 0.5 s along
  ASSERT_TRUE(screen->levelPreview->GetNode().ActiveInHierarchy());
  ASSERT_FALSE(screen->levelPreview->IsEmpty());
  auto& rect = screen->levelPreview->GetRectTransform();
  auto* canvas = screen->Camera();
  const glm::vec2 lo = canvas->LocalToScreen(rect, rect.GetRect().min);
  const glm::vec2 hi = canvas->LocalToScreen(rect, rect.GetRect().Max());
  const glm::ivec4 box(static_cast<int>(lo.x), size.y - static_cast<int>(hi.y), static_cast<int>(hi.x - lo.x),
                       static_cast<int>(hi.y - lo.y));
  ASSERT_GT(box.z, 100);
  ASSERT_GT(box.w, 100);

  const engine::Image early = Draw("rewarded_level_glare_0.4");
  Frame(24);
  const engine::Image later = Draw("rewarded_level_glare_0.8");
  Frame(60);  // the sweep has ended: its rest
  const engine::Image resting = Draw("rewarded_level_glare_rest");
  Frame(60);
  const engine::Image stillResting = Draw("rewarded_level_glare_rest_later");
  // The band of light moves across the picture over the sweep...
  EXPECT_GT(Changed(early, later, box), 0.01);
  EXPECT_GT(Changed(early, resting, box), 0.01);
  // ...and is gone from it while the sweep rests.
  EXPECT_EQ(Changed(resting, stillResting, box), 0);
  screen->Hide();
  Frame(60);
}

}  // namespace
