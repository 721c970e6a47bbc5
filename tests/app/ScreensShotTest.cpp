// The settings screen and a pop-up from their templates, drawn through the real renderer. Set
// GLINTORA_UI_SHOT_DIR to keep the frames as PNG files.
#include "authored/screens/ScreenTemplates.h"
#include "engine/EngineFixture.h"
#include "engine/render/Png.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Kit.h"
#include "platform/RendererFixture.h"
#include "ui/screens/InfoPopUps.h"
#include "ui/screens/UISettingsScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace engine;
using namespace Quarnel::Pellion::UI;

class ScreensShot : public testing_render::RendererTest {
 protected:
  ScreensShot() : engine_(Device{.clock = &clock_}) {
    ui::UiSystem::Current().SetScreen({540, 1080}, 200);
    ui::UiSystem::Current().SetFonts(&fonts_);
    Quarnel::Pellion::Authored::RegisterScreenTemplates();
    // The night sky behind the screens.
    Node* sky = Node::Create("Sky");
    sky->AddComponent<ui::Canvas>()->SetDepth(0);
    ui::kit::Fill(*sky, "Fill").GetNode().AddComponent<ui::Image>()->SetColor(theme_.background);
  }
  void Frame(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.seconds += 1.0 / 60;
      engine_.Step();
    }
  }
  template <class T>
  T* Open(const std::string& address) {
    T* screen = Templates::Instantiate(address)->GetComponent<T>();
    screen->Camera()->SetDepth(50);
    return screen;
  }
  Image Draw(const std::string& name) { return testing_render::DrawUi(*renderer, {540, 1080}, name); }
  // The pixel a little above the centre of a node's rectangle, clear of a centred label.
  glm::u8vec4 At(Image& shot, Node& node) {
    auto& rect = *node.GetComponent<ui::RectTransform>();
    Node* root = &node;
    while (root->Parent() != nullptr && root->GetComponent<ui::Canvas>() == nullptr) root = root->Parent();
    glm::vec2 centre = root->GetComponent<ui::Canvas>()->LocalToScreen(
        rect, rect.GetRect().Center() + glm::vec2(0, rect.GetRect().size.y * 0.3F));
    return shot.At(static_cast<int>(centre.x), 1080 - static_cast<int>(centre.y));
  }
  static float Distance(glm::u8vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) / 255.0F - glm::vec3(b)); }

  const ui::kit::Theme& theme_ = ui::kit::GetTheme("default");
  enginetest::FakeClock clock_;
  Engine engine_;
  FontLibrary fonts_{testing_render::ShareDir() / "fonts"};
};

TEST_F(ScreensShot, TheSettingsScreenShowsItsSwitchesInTheirStates) {
  auto* settings = Open<UISettingsScreen>("UI/Screens/Settings");
  settings->Show();
  settings->soundsToggle->Initialize(true);  // no saves here: the states of a player's save
  settings->musicToggle->Initialize(false);
  settings->hapticToggle->Initialize(true);
  Frame(40);
  Image shot = Draw("settings");
  EXPECT_LT(Distance(At(shot, settings->closeButton->GetNode()), theme_.accent), 0.08F);
  // A switch that is on is in the accent, one that is off is not.
  EXPECT_LT(Distance(At(shot, settings->soundsToggle->track->GetNode()), theme_.accent), 0.08F);
  EXPECT_GT(Distance(At(shot, settings->musicToggle->track->GetNode()), theme_.accent), 0.2F);
}

TEST_F(ScreensShot, APopUpCoversTheSkyWithItsScrimAndCard) {
  auto* popUp = Open<UINoInternetScreen>("UI/Screens/No_Internet");
  popUp->Show(UINoInternetScreenType::Collection, {});
  Frame(40);
  Image shot = Draw("no_internet");
  EXPECT_EQ(popUp->textLabel->Text(), "Connect to the internet to open this picture.");
  EXPECT_LT(Distance(shot.At(5, 5), theme_.background * (1 - theme_.scrim.a) + theme_.scrim * theme_.scrim.a), 0.05F);
  EXPECT_LT(Distance(At(shot, *popUp->animator->Card().Find("Close")), theme_.accent), 0.08F);
}

}  // namespace
