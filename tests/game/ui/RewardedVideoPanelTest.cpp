/*
 * Steps a rewarded panel through simulated frames and checks the verdict it reports: true once the
 * countdown runs out, false when it is closed or torn down first. The callback given to Open
 * stores that verdict and a close count in the fixture, where the tests read them. The fonts are
 * loaded once for the suite and handed to the UI system before each test body.
 */
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "ui/ads/RewardedVideoPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

using Quarnel::Modules::MovasiSDK::RewardedPanelRequest;
using Quarnel::Pellion::RewardedVideoPanel;

std::filesystem::path FontFolder() {
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR")) return std::filesystem::path(dir) / "fonts";
  // A program at /opt/bin/test gets /opt/share/glintora/fonts; this relies on Linux's /proc.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/glintora/fonts";
}

class RewardedVideoPanelTest : public uitest::UiTest {
 protected:
  static void SetUpTestSuite() { fonts = std::make_unique<engine::FontLibrary>(FontFolder()); }
  static void TearDownTestSuite() { fonts.reset(); }
  RewardedVideoPanelTest() { engine::ui::UiSystem::Current().SetFonts(fonts.get()); }

  RewardedVideoPanel& Open(double seconds) {
    return RewardedVideoPanel::Open(RewardedPanelRequest{"ad_hint", seconds, [this](bool earned) {
                                                           ++closes;
                                                           result = earned;
                                                         }});
  }

  static inline std::unique_ptr<engine::FontLibrary> fonts;
  // Empty until a panel reports, so "still open" differs from "closed without a reward".
  std::optional<bool> result;
  int closes = 0;
};

TEST_F(RewardedVideoPanelTest, EarnsOnlyWhenTheCountdownEnds) {
  auto& panel = Open(2);
  engine::Ref<RewardedVideoPanel> ref = &panel;
  Frame(60);
  EXPECT_EQ(panel.SecondsLeft(), 1);
  EXPECT_FALSE(result.has_value());
  // With the 60 before, 121 frames: one more than two seconds at 60 a second.
  Frame(61);
  EXPECT_EQ(result, true);
  Frame(60);  // the hide clip ends and the panel goes
  EXPECT_FALSE(ref);
  EXPECT_EQ(closes, 1);
}

TEST_F(RewardedVideoPanelTest, ClosedEarlyOrTornDownItEarnsNothingOnce) {
  auto& panel = Open(5);
  Frame(30);
  auto* close = panel.GetNode().Find("PopUp/Card/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::ui::Button>()->OnClick.Emit();
  EXPECT_EQ(result, false);
  Frame(400);
  EXPECT_EQ(closes, 1);

  // Drops the first panel's false, so the check below needs a fresh report.
  result.reset();
  Open(5);
  Frame(10);
  EndRun();
  EXPECT_EQ(result, false);
  EXPECT_EQ(closes, 2);
}

}  // namespace
