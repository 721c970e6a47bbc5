// Both calendars with the game's own months and pictures, drawn through the real renderer at a phone's
// and a tablet's shape in both styles. Set GLINTORA_UI_SHOT_DIR to keep the frames as PNG files.
#include "app/Content.h"
#include "authored/screens/ScreenTemplates.h"
#include "challenge/cells/UIChallengeCell.h"
#include "challenge/first/UIChallengeScreenOld.h"
#include "challenge/months/UIChallengeMonth.h"
#include "core/Director.h"
#include "data/ContentLoader.h"
#include "data/ContentManager.h"
#include "data/StylesManager.h"
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/render/Png.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Theme.h"
#include "platform/simulated/OffscreenRenderer.h"
#include "save/InventoryManager.h"
#include "utils/ui/UIScreensBase.h"

#include "framework/HostFixture.h"
#include "platform/RendererFixture.h"
#include "testkit/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

using namespace Quarnel::Pellion;

// A wall clock that starts at noon on 26 December 2026 and moves on with `seconds`, cut to whole
// seconds. The test steps 31 frames of 1/60 s, about 0.52 s, so the calendars see exactly 12:00:00
// throughout.
class Noon final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override {
    using namespace std::chrono;
    return {sys_days{year{2026} / December / 26} + hours(12) + seconds_(), std::chrono::seconds(0)};
  }
  std::chrono::seconds seconds_() const { return std::chrono::seconds(static_cast<long long>(seconds)); }
  double seconds = 0;
};

using Shape = std::tuple<std::tuple<int, int>, std::string, std::string>;  // (width, height), style, calendar

class CalendarShot : public testkit::HostFixture, public testing::WithParamInterface<Shape> {
 protected:
  // One renderer serves all the parameter cases of the suite; it is released here in the suite's
  // teardown rather than at static destruction.
  static void SetUpTestSuite() {
    renderer = std::make_unique<platform::OffscreenRenderer>(app::FindShareDir() / "shaders");
  }
  static void TearDownTestSuite() { renderer.reset(); }

  void SetUp() override {
    HostFixture::SetUp();
    Configure();
    const auto& [dims, style, version] = GetParam();
    size = {std::get<0>(dims), std::get<1>(dims)};
    engine::ui::UiSystem::Current().SetScreen(size, 200);
    engine::ui::UiSystem::Current().SetFonts(&fonts);
    // Progress is kept in memory in a new file system for each case, so no case sees the stars or
    // levels of another and nothing is saved to disk.
    Director::SetDataFolder(std::make_shared<engine::MemoryFileSystem>());
    auto settings = LoadGlobalSettings(app::FindShareDir());
    RegisterLevelAssets(engine::Assets::Current(), settings->contentSettings.availableLevels);
    // Result() finishes the configuration here, because the lines below already use the Director's
    // inventory and styles.
    Director::ConfigureAsync(settings).Result();
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Director::Styles()->ApplyStyle(style);
    Authored::RegisterScreenTemplates();
    // A player some days into December: stars of both kinds, a day begun, the tutorial day done.
    auto& progress = Director::Inventory()->Progress();
    auto& challenge = Director::Inventory()->Challenge();
    challenge.SetFirstTimeOpenChallengeDate(DateTime::FromParts(2026, 12, 2, 9, 0, 0, DateTime::Kind::Unspecified));
    progress.CompleteLevel(settings->contentSettings.dailyChallengeTutorialLevelId);
    // Solved days with their stars. The 26th is the clock's today, so the newest finished day lies
    // right beside the 27th, which is still locked; the test checks this pair in both calendars.
    for (const auto& [day, star] :
         {std::pair{26, UIChallengeCellStarType::Gem}, std::pair{25, UIChallengeCellStarType::Gem},
          std::pair{23, UIChallengeCellStarType::Golden}, std::pair{20, UIChallengeCellStarType::Gem},
          std::pair{19, UIChallengeCellStarType::Golden}, std::pair{12, UIChallengeCellStarType::Golden}}) {
      // The day is padded to two digits, and the same id must serve both the completed level and
      // its star.
      const std::string id = fmt::format("daily-2026-12-{:02}", day);
      progress.CompleteLevel(id);
      challenge.AddDailyStar(id, star);
    }
    // The 24th is begun but not completed, so it has no star.
    progress.SetLevelInProgress("daily-2026-12-24");
    // Drops what the setup logged, so that the captured log holds only lines from the test body
    // on.
    testkit::Logged().clear();
  }
  // The Director lets go of its objects while the engine still exists; the engine goes next, and
  // the host fixture last.
  void TearDown() override {
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  // Time moves before the step, so each step sees a clock 1/60 s later than the one before.
  void Frame(int count) {
    for (int i = 0; i < count; ++i) {
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  engine::Image Draw(const std::string& name) { return testing_render::DrawUi(*renderer, size, name); }

  static inline std::unique_ptr<platform::OffscreenRenderer> renderer;
  glm::ivec2 size{540, 1080};
  // Declared before `run`, whose device holds a pointer to it: members are destroyed in reverse
  // order, so the clock outlives the engine.
  Noon clock;
  std::unique_ptr<engine::Engine> run = std::make_unique<engine::Engine>(engine::Device{.clock = &clock});
  engine::FontLibrary fonts{app::FindShareDir() / "fonts"};
};

TEST_P(CalendarShot, DrawsTheMonthWithItsPicturesStarsAndCountdown) {
  const auto& [dims, style, version] = GetParam();
  const auto [width, height] = dims;
  engine::Node* root = engine::Node::Create("Menu");
  root->AddComponent<engine::ui::Canvas>()->SetDepth(10);
  Frame(1);
  // `version` completes the template's name, as in "UI/Challenges/ChallengeV1", and also selects
  // the checks below, since the two calendars have different components.
  engine::Node* calendar = engine::Templates::Instantiate("UI/Challenges/Challenge" + version, root);
  ASSERT_NE(calendar, nullptr);
  // Half a second of frames before the picture is taken; together with the first frame this stays
  // under one second, which the countdown check relies on.
  Frame(30);
  const engine::Image shot = Draw(fmt::format("calendar_{}_{}_{}x{}", version, style, width, height));
  const auto& theme = engine::ui::kit::GetTheme(style);
  // The sky of the chosen style fills the corners.
  const glm::u8vec4 corner = shot.At(2, 2);
  // The distance is taken over all three channels on a scale of 0 to 1. If the other channels
  // match, one may be off by 7 of 255 (0.027) but not by 8 (0.031).
  EXPECT_LT(glm::length(glm::vec3(corner) / 255.0F - glm::vec3(theme.background)), 0.03F);
  if (version == "V2") {
    auto* months = calendar->GetComponentInChildren<UIChallengeMonths>();
    // An assertion, not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(months->Months().empty());
    UIChallengeLevelsLayout& december = *months->Months().front()->levelsLayout;
    ASSERT_NE(december.CellAt(0), nullptr);
    // This layout starts with the newest day: cell 0 is the one that opens tomorrow, and cell 1 is
    // today's, already finished.
    EXPECT_EQ(december.CellAt(0)->CellState(), UIChallengeCellState::LockedTillTommorow);
    // From noon to midnight is twelve hours. One whole second more on the clock would make the
    // remaining time shorter than that.
    EXPECT_EQ(december.CellAt(0)->timer->timerLabel->Text(), "12:00");
    EXPECT_EQ(december.CellAt(1)->CellState(), UIChallengeCellState::Finished);
    EXPECT_FALSE(december.CellAt(1)->finishedPreview->IsEmpty());
  } else {
    auto* screen = calendar->GetComponent<UIChallengeScreenOld>();
    ASSERT_NE(screen->Grid(), nullptr);
    EXPECT_EQ(screen->DatePicker()->dateLabel->Text(), "December 2026");
    // This grid is asked by day of the month, not by position as in the other calendar.
    EXPECT_EQ(screen->Grid()->GetCell(26)->CellState(), UIChallengeCellState::Finished);
    EXPECT_EQ(screen->Grid()->GetCell(27)->CellState(), UIChallengeCellState::LockedTillTommorow);
  }
}

// Three sizes, two styles and two calendars make twelve cases. The order of the generators must
// match the order of the fields in Shape.
INSTANTIATE_TEST_SUITE_P(Shapes, CalendarShot,
                         testing::Combine(testing::Values(std::make_tuple(540, 1080), std::make_tuple(720, 1280),
                                                          std::make_tuple(768, 1024)),
                                          testing::Values(std::string("default"), std::string("dark")),
                                          testing::Values(std::string("V1"), std::string("V2"))),
                         [](const auto& info) {
                           // Gives names such as "540x1080_dark_V2". GoogleTest needs them unique
                           // and made of letters, digits and underscores only, so a new style name
                           // must keep to these.
                           return fmt::format("{}x{}_{}_{}", std::get<0>(std::get<0>(info.param)),
                                              std::get<1>(std::get<0>(info.param)), std::get<1>(info.param),
                                              std::get<2>(info.param));
                         });

}  // namespace
