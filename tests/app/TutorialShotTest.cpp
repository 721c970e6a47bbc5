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
  Image Draw(const std::string& name) { return testing_render::DrawUi(*renderer, {540, 1080}, name); }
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

// Pointing at a round target (a button), the hand leaves the target's middle in sight: its fingertip
// rests inside the rim, below the target where the hand has room, above it at the bottom of the screen.
TEST_F(TutorialShot, PointingAtARoundTargetTheHandLeavesItsMiddleClear) {
  const float radius = 90;
  const float reach = radius * TutorialHand::RimReach;
  struct Case {
    const char* name;
    glm::vec2 target;  // canvas units from the centre
    float side;        // -1: the hand comes from below, 1: from above
  };
  for (const Case c : {Case{"tutorial-hand-round", {100, 300}, -1}, Case{"tutorial-hand-round-low", {-300, -960}, 1}}) {
    auto* hand = Templates::Find(Authored::TutorialTemplateAddresses::Hand).Instantiate<TutorialHand>(canvas_);
    ASSERT_NE(hand, nullptr);
    hand->PlaceAt(glm::vec3(c.target, 0));
    hand->SetTargetSize(glm::vec2(2 * radius));
    hand->Show();
    Frame(30);
    Image shot = Draw(c.name);
    // Screenshot pixels: 0.5 a unit, y down.
    const auto at = [&](glm::vec2 units) {
      const glm::vec2 point = c.target + units;
      return shot.At(static_cast<int>(270 + point.x / 2), static_cast<int>(540 - point.y / 2));
    };
    for (const glm::vec2 inside : {glm::vec2(0, 0), glm::vec2(0, 0.6F * c.side * radius), glm::vec2(-0.5F * radius, 0),
                                   glm::vec2(0.5F * radius, 0)})
      EXPECT_FALSE(IsLight(at(inside))) << c.name << ": the hand covers the target at " << inside.x << "," << inside.y;
    EXPECT_TRUE(IsLight(at({0, c.side * (reach + 12)}))) << c.name << ": no finger at the rim";
    EXPECT_FALSE(IsLight(at({0, -c.side * (reach + 12)}))) << c.name << ": the hand is on the wrong side";
    engine::Destroy(&hand->GetNode());
    Frame(1);
  }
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
