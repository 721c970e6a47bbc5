/*
 * Drives the ready-made widgets through whole frames: labels that wrap or shrink, links under the
 * pointer, and a pop-up with its show and hide clips. Tests build nodes under the root, call Frame
 * so that layout and clips advance, and then read sizes or recorded events. One font library
 * serves the whole suite, and each fixture hands it to the current UI system before its test
 * builds a label. The theme test needs neither fonts nor a UI.
 */
#include "UiFixture.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/kit/Clip.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace uitest {
namespace {

std::filesystem::path FontFolder() {
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR")) return std::filesystem::path(dir) / "fonts";
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/glintora/fonts";
}

class KitTest : public UiTest {
 protected:
  static void SetUpTestSuite() { fonts = std::make_unique<FontLibrary>(FontFolder()); }
  static void TearDownTestSuite() { fonts.reset(); }
  // The suite keeps ownership: the library is made before the first fixture and released after the
  // last, so the raw pointer stays valid throughout each test.
  KitTest() { UiSystem::Current().SetFonts(fonts.get()); }
  const kit::Theme& theme = kit::GetTheme("default");
  static inline std::unique_ptr<FontLibrary> fonts;
};

TEST_F(KitTest, LabelsWrapShrinkAndSizeTheirLayout) {
  Image& card = kit::Panel(Root(), "Card", theme);
  // Only the width is fixed. The height starts at 0 and is left to the fitter, which takes it from
  // the column's preferred size.
  card.GetRectTransform().SetSizeDelta({600, 0});
  kit::Column(card.GetNode(), theme);
  card.GetNode().AddComponent<ContentSizeFitter>()->SetMode(Axis::Vertical, FitMode::PreferredSize);
  Label& body = kit::Text(card.GetNode(), "Body", "short", theme);
  Frame();
  float oneLine = body.GetRectTransform().Size().y;
  EXPECT_GT(oneLine, 0);
  EXPECT_FALSE(body.Mesh().indices.empty());
  // New text changes the rectangles only when the next frame runs the layout.
  body.SetText("a much longer sentence that cannot fit on one line of a card this narrow");
  Frame();
  EXPECT_GT(body.GetRectTransform().Size().y, 2 * oneLine);  // it wrapped, and the card grew with it
  EXPECT_FLOAT_EQ(card.GetRectTransform().Size().y, body.GetRectTransform().Size().y + 2 * theme.margin);

  Button& button = kit::PushButton(Root(), "Long", "Continue without saving", theme);
  Frame();
  Label* label = button.GetNode().Find("Label")->GetComponent<Label>();
  // The caption is too long for the button at the theme's size, so the label must have shrunk, and
  // fits shows it did not stop too early.
  EXPECT_LT(label->UsedFontSize(), theme.buttonTextSize);
  EXPECT_TRUE(label->GetLayout().fits);
}

TEST_F(KitTest, LinksAreFoundUnderThePointer) {
  Label& text = kit::Text(Root(), "Terms", "Read the <link=terms>terms</link> first", theme);
  text.GetRectTransform().SetSizeDelta({900, 200});
  Frame();
  ASSERT_EQ(text.GetLayout().links.size(), 1U);
  const LinkRegion& link = text.GetLayout().links[0];
  Rect r = text.GetRectTransform().GetRect();
  // Link regions are measured from the corner of the layout box, so r.min is added to get a point
  // in the label's own space.
  glm::vec2 centre = r.min + link.position + link.size * 0.5F;
  EXPECT_EQ(text.LinkAtScreen(Screen(centre)), "terms");
  // Two units in from the left edge lies over "Read", on the same line as the link.
  EXPECT_EQ(text.LinkAtLocal(r.min + glm::vec2(2, link.position.y + 2)), std::nullopt);
}

TEST_F(KitTest, APopUpBlocksFromItsFirstFrameAndEveryClipEnds) {
  int clicks = 0;
  // This button lies under the tapped point, so a click counted here would mean the pop-up let the
  // tap through.
  kit::PushButton(Root(), "Below", "Play", theme).OnClick.Add([&clicks] { ++clicks; });
  Frame();
  kit::PopUp& popUp = kit::PopUp::Make(Root(), "Dialog", theme);
  kit::Text(popUp.Card(), "Title", "Sure?", theme, kit::TextRole::Title);
  std::vector<std::string> ended;
  popUp.ClipEnded.Add([&ended](const std::string& name) { ended.push_back(name); });
  popUp.Show();
  Tap({0, 0});  // the very next frame: the scrim takes it, though it is still fading in
  EXPECT_EQ(clicks, 0);
  // Thirty frames are enough for the show clip to run out.
  Frame(30);
  EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));
  EXPECT_FLOAT_EQ(popUp.Card().GetComponent<CanvasGroup>()->Alpha(), 1);
  popUp.Show();
  popUp.Hide();                           // replaces a show that had barely begun: that show still ends
  GetEngine().GetTime().SetTimeScale(0);  // the clips run in real time
  Frame(30);
  // The second Show ends when Hide replaces it, before Hide itself ends, and Hide finishes
  // although the time scale is 0.
  EXPECT_EQ(ended, (std::vector<std::string>{"Show", "Show", "Hide"}));
  popUp.Show();
  Destroy(&popUp.GetNode());  // gone mid-clip: the clip still ends
  Frame();
  EXPECT_EQ(ended.back(), "Show");
  // Four clips were started and four ends recorded, so destroying the pop-up reported its clip
  // once, not twice.
  EXPECT_EQ(ended.size(), 4U);
}

TEST(KitTheme, StylesAndTheAccent) {
  EXPECT_EQ(kit::GetTheme("default").accent, kit::Hex(0xFF7526));
  EXPECT_EQ(kit::GetTheme("dark").accent, kit::Hex(0xFF7526));
  EXPECT_NE(kit::GetTheme("dark").background, kit::GetTheme("default").background);
  // An unknown style name falls back to the default theme instead of failing.
  EXPECT_EQ(kit::GetTheme("no such style").name, "default");
}

}  // namespace
}  // namespace uitest
