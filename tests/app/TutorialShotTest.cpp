// The tutorial's hand and bubble from their templates, drawn through the real renderer: the hand's
// fingertip is on the point it is put at, and the bubble's text fits inside it. Set
// GLINTORA_UI_SHOT_DIR to keep the frames as PNG files.
#include "authored/TutorialTemplates.h"
#include "engine/EngineFixture.h"
#include "engine/render/Png.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Kit.h"
#include "platform/RendererFixture.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialMessage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace engine;
using namespace Quarnel::Pellion;

class TutorialShot : public testing_render::RendererTest {
 protected:
  TutorialShot() : engine_(Device{.clock = &clock_}) {
    ui::UiSystem::Current().SetScreen({540, 1080}, 200);
    ui::UiSystem::Current().SetFonts(&fonts_);
    Authored::RegisterTutorialTemplates();
    canvas_ = Node::Create("Canvas");
    canvas_->AddComponent<ui::Canvas>()->SetDepth(0);
    ui::kit::Fill(*canvas_, "Sky").GetNode().AddComponent<ui::Image>()->SetColor(theme_.background);
  }
  void Frame(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.seconds += 1.0 / 60;
      engine_.Step();
    }
  }
  Image Draw(const std::string& name) {
    DrawList list;
    list.size = {540, 1080};
    ui::UiSystem::Current().AppendPasses(list, {});
    list.passes.front().clearColor = glm::vec4(0, 0, 0, 1);
    Image shot = renderer->Render(list);
    if (const char* dir = std::getenv("GLINTORA_UI_SHOT_DIR")) {
      WritePng(shot, (std::filesystem::path(dir) / (name + ".png")).string());
    }
    return shot;
  }
  static bool IsLight(glm::u8vec4 pixel) { return pixel.r > 200 && pixel.g > 200 && pixel.b > 200; }

  const ui::kit::Theme& theme_ = ui::kit::GetTheme("default");
  enginetest::FakeClock clock_;
  Engine engine_;
  FontLibrary fonts_{testing_render::ShareDir() / "fonts"};
  Node* canvas_ = nullptr;
};

// Put at a point, the hand touches it with the tip of its finger: the finger covers the point, and the
// hand's artwork lies below and beside it, not above.
TEST_F(TutorialShot, TheFingertipIsOnTheTarget) {
  auto* hand = Templates::Find(Authored::TutorialTemplateAddresses::Hand).Instantiate<TutorialHand>(canvas_);
  ASSERT_NE(hand, nullptr);
  const glm::vec2 target(100, 300);  // canvas units from the centre
  hand->PlaceAt(glm::vec3(target, 0));
  hand->Show();
  Frame(30);
  Image shot = Draw("tutorial-hand");
  const glm::ivec2 pixel(270 + 50, 540 - 150);  // the target in screenshot pixels (0.5 px a unit)
  EXPECT_TRUE(IsLight(shot.At(pixel.x, pixel.y))) << "no finger at the target";
  // Nothing of the hand above the ring around its fingertip.
  EXPECT_FALSE(IsLight(shot.At(pixel.x, pixel.y - 30)));
  EXPECT_FALSE(IsLight(shot.At(pixel.x - 30, pixel.y)));
  // Its palm is below.
  EXPECT_TRUE(IsLight(shot.At(pixel.x + 4, pixel.y + 40)));
}

// Every shipped text fits in the bubble at its size or a smaller one, and the bubble stays on the
// screen's width.
TEST_F(TutorialShot, TheBubbleTakesTheLongestText) {
  auto* message =
      Templates::Find(Authored::TutorialTemplateAddresses::GameplayMessage).Instantiate<TutorialMessage>(canvas_);
  ASSERT_NE(message, nullptr);
  message->Show("Um eine falsche Verbindung zu entfernen,\ntippe auf <color=#FF7526>Rückgängig</color>\n");
  Frame(30);
  Draw("tutorial-bubble");
  ui::Label* label = message->Label();
  const auto& layout = label->GetLayout();
  EXPECT_TRUE(layout.fits);
  EXPECT_LE(layout.lines.size(), 3U);
  EXPECT_LE(message->RectTransform().Size().x, 1080);
}

}  // namespace
