// A small screen made with the UI kit, drawn through the real renderer.
#include "RendererFixture.h"
#include "engine/EngineFixture.h"
#include "engine/render/Png.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace engine;
using namespace engine::ui;

// Runs the engine on a fake clock and gives the UI a 540 x 1080 screen. Draw and the row flip in
// the test repeat that size, so all must change together.
class UiRender : public testing_render::RendererTest {
 protected:
  UiRender() : engine_(Device{.clock = &clock_}) {
    UiSystem::Current().SetScreen({540, 1080}, 200);
    UiSystem::Current().SetFonts(&fonts_);
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock_.seconds += 1.0 / 60;
      engine_.Step();
    }
  }
  engine::Image Draw() {
    DrawList list;
    list.size = {540, 1080};
    UiSystem::Current().AppendPasses(list, {});
    // Set only now, because the passes do not exist until AppendPasses has added them.
    list.passes.front().clearColor = glm::vec4(0, 0, 0, 1);
    return renderer->Render(list);
  }
  // Stays ahead of engine_: members are built in this order, and engine_ is given the clock's
  // address.
  enginetest::FakeClock clock_;
  Engine engine_;
  FontLibrary fonts_{testing_render::ShareDir() / "fonts"};
};

// Alpha is ignored and channels are scaled to 0..1, so a limit of 0.05 allows one channel to be
// off by about 12 of 255.
float Distance(glm::u8vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) / 255.0F - glm::vec3(b)); }

TEST_F(UiRender, AKitScreenDrawsInTheThemesColours) {
  const kit::Theme& theme = kit::GetTheme("default");
  Node* root = Node::Create("Canvas");
  root->AddComponent<Canvas>();
  kit::Fill(*root, "Sky").GetNode().AddComponent<ui::Image>()->SetColor(theme.background);
  kit::PopUp& popUp = kit::PopUp::Make(*root, "Dialog", theme);
  kit::Text(popUp.Card(), "Title", "Settings", theme, kit::TextRole::Title);
  kit::Line(popUp.Card(), "Rule", theme);
  kit::Text(popUp.Card(), "Body", "Sounds, music and vibration can be switched off here.", theme);
  kit::PushButton(popUp.Card(), "Close", "Close", theme);
  popUp.Show();
  // Gives the pop-up 40 / 60, about 0.67 seconds of fake time after Show before the picture is
  // taken.
  Frame(40);
  engine::Image shot = Draw();
  if (const char* out = std::getenv("GLINTORA_UI_SHOT")) WritePng(shot, out);
  // Pixels from the top left: the sky in a corner, the scrim darkening it, the card, the accent button.
  EXPECT_LT(Distance(shot.At(5, 5), theme.background * (1 - theme.scrim.a) + theme.scrim * theme.scrim.a), 0.05F);
  // The sample lies 0.3 of the height above the centre, where 0.5 would be the edge, to keep clear
  // of a label in the middle.
  Rect button = popUp.Card().Find("Close")->GetComponent<RectTransform>()->GetRect();
  glm::vec2 centre = root->GetComponent<Canvas>()->LocalToScreen(
      *popUp.Card().Find("Close")->GetComponent<RectTransform>(), button.Center() + glm::vec2(0, button.size.y * 0.3F));
  // Screen y counts up from the bottom but image rows count down from the top: y 300 is row 780.
  EXPECT_LT(Distance(shot.At(static_cast<int>(centre.x), 1080 - static_cast<int>(centre.y)), theme.accent), 0.05F);
}

}  // namespace
