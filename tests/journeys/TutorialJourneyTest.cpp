// A new player's first levels, played by touches alone: the onboarding steps of the first level, the
// win screen, the collection tutorial, the second level, and the zoom and hint tutorials after it; and
// the same game quit and started again in the middle of a step.
#include "TutorialJourney.h"

#include "core/Director.h"
#include "save/InventoryManager.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include "app/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace tutorialjourney {
namespace {

constexpr const char* kDraw = "<color=#FF7526>Draw</color> a line\nto connect two stars";
constexpr const char* kTriangle = "<color=#FF7526>Connect 3 stars</color>\nto make a triangle";
constexpr const char* kNumbers = "Each star shows the number\nof remaining connections";
constexpr const char* kPaint = "Correct triangles paint up";
constexpr const char* kNext = "UIScreens/Level_Complete_V1/SafeArea/Buttons/Next";
constexpr const char* kCollectionTutorial = "MainMenu/CollectionTutorial/RandomLevelButton";
constexpr const char* kZoom = "You can <color=#FF7526>adjust zoom</color> of a picture";

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// Segment by segment, the first level teaches drawing, triangles and the numbers, and its buttons stay
// out of the way until their own tutorials; the menu shows where to tap next, and the next level teaches
// the zoom. The funnel follows.
TEST_F(TutorialJourney, TheFirstLevelTeachesItselfSegmentBySegment) {
  Launch({{"zoom_tutorial_levels_count_from", 2}});
  ASSERT_TRUE(WaitForBoard());
  const std::string level = Board()["level"].get<std::string>();
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kDraw; }));
  for (const char* button : {"HintButton", "UndoButton", "ZoomButton", "ReturnButton"})
    EXPECT_TRUE(WithComponent(button).empty()) << button;
  EXPECT_EQ(Hands().size(), 1U);

  DrawSegment();  // segment 0: one line
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kTriangle; }));
  // The hand waits three seconds before it shows the next line.
  Step(60);
  EXPECT_FALSE(HandShown());
  ASSERT_TRUE(StepUntil([&] { return HandShown(); }, 200));

  DrawSegment();  // segment 1: the first triangle
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kNumbers; }));
  DrawSegment();
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kPaint; }));
  // Segments 3 to 5 finish the gem under the same bubble.
  for (int guard = 0; guard < 8 && PlayingTrianglesLeft() > 0; ++guard) {
    EXPECT_EQ(Bubble(), kPaint) << "segment " << Board()["segment"];
    DrawSegment();
  }
  EXPECT_EQ(PlayingTrianglesLeft(), 0);
  ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300)) << Board().dump();
  EXPECT_FALSE(Quarnel::Pellion::Director::Tutorial()->IsOnboardingRequired());

  // The first win screen's Next leads back to the menu, where the collection tutorial's copy of the
  // random-level button starts the second level. Its zoom tutorial (set to come at once here) brings the
  // zoom buttons in; a press on one ends it.
  ASSERT_TRUE(StepUntil([&] { return Find(kNext).has_value() && Find(kNext)->value("pressable", false); }, 600));
  ASSERT_TRUE(TapPath(kNext, 10));
  ASSERT_TRUE(StepUntil([&] { return Find(kCollectionTutorial).has_value(); }, 900));
  ASSERT_TRUE(StepUntil([&] { return Find(kCollectionTutorial)->value("pressable", false); }, 300));
  ASSERT_TRUE(TapPath(kCollectionTutorial, 10));
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(Board()["level"], "red-apple");
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kZoom; }, 300));
  ASSERT_TRUE(StepUntil([&] { return !WithComponent("ZoomButton").empty(); }, 300));
  Step(30);
  ASSERT_TRUE(TapPath(WithComponent("ZoomButton")[0]["path"].get<std::string>() + "/Face/ZoomIn"));
  ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300));
  EXPECT_TRUE(Quarnel::Pellion::Director::Inventory()->Tutorial().IsComplete(Quarnel::Pellion::TutorialType::Zoom));

  const auto funnel = TakeFunnel();
  const std::vector<std::string> expected{
      "app_loaded",         "first_swipe",       "3_dots_connected",  "remaining_connections", "correct_triangles",
      "crystal_right_side", "crystal_left_side", "next_level_button", "2_level_tap",           "app_loaded"};
  std::vector<std::string> seen;
  for (const auto& step : funnel) {
    if (Contains(expected, step)) seen.push_back(step);
  }
  EXPECT_EQ(seen, expected) << level;
}

// The game closed while any onboarding step is on screen starts again in the first level, with the step
// of the segment it stopped in, and the level can be finished.
TEST_F(TutorialJourney, QuittingDuringAnOnboardingStepLeavesAGameThatGoesOn) {
  const char* bubbles[] = {kDraw, kTriangle, kNumbers, kPaint, kPaint};
  for (int quitAt = 0; quitAt < 5; ++quitAt) {
    savesFolder = "saves-" + std::to_string(quitAt);
    Launch();
    ASSERT_TRUE(WaitForBoard());
    for (int segment = 0; segment < quitAt; ++segment) DrawSegment();
    ASSERT_TRUE(WaitForBoard());
    ASSERT_TRUE(StepUntil([&] { return Bubble() == bubbles[quitAt]; }, 300)) << quitAt;
    if (quitAt == 1) ASSERT_TRUE(StepUntil([&] { return HandShown(); }, 300));  // mid-sweep
    Quit();

    Launch();
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(Board()["segment"], quitAt) << "the segments finished before are kept";
    ASSERT_TRUE(StepUntil([&] { return Bubble() == bubbles[quitAt]; }, 300)) << quitAt;
    for (int guard = 0; guard < 8 && PlayingTrianglesLeft() > 0; ++guard) DrawSegment();
    EXPECT_EQ(PlayingTrianglesLeft(), 0) << quitAt;
    ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300)) << quitAt;
    EXPECT_FALSE(Quarnel::Pellion::Director::Tutorial()->IsOnboardingRequired());
    Quit();
  }
}

struct Screen {
  const char* size;
  const char* lang;
};

// On a phone, a tall phone and a tablet, in every shipped language: each onboarding bubble lies on the
// screen with its text inside it and covers no open star, and the first hand's fingertip is on the star
// it starts from. Set GLINTORA_UI_SHOT_DIR to keep a frame of each step.
TEST_F(TutorialJourney, TheOnboardingBubblesLeaveTheStarsFree) {
  const Screen screens[] = {{"540x1080", "en"}, {"720x1280", "de"}, {"768x1024", "es"},
                            {"540x1080", "fr"}, {"720x1280", "pt"}, {"768x1024", "ru"}};
  const char* shots = std::getenv("GLINTORA_UI_SHOT_DIR");
  for (const Screen& screen : screens) {
    savesFolder = std::string("saves-") + screen.lang;
    Launch(Json::object(), screen.size, screen.lang);
    const auto size = app::ParseScreenSize(screen.size);
    ASSERT_TRUE(WaitForBoard());
    for (int segment = 0; segment < 4; ++segment) {
      ASSERT_TRUE(WaitForBoard());
      ASSERT_TRUE(StepUntil([&] { return Bubble().has_value(); }, 300)) << screen.lang << " " << segment;
      Step(30);  // the bubble is in
      const auto bubbles = WithComponent("TutorialMessage");
      ASSERT_EQ(bubbles.size(), 1U);
      const auto& r = bubbles[0]["rect"];
      const double left = r[0].get<double>();
      const double top = r[1].get<double>();
      const double right = left + r[2].get<double>();
      const double bottom = top + r[3].get<double>();
      EXPECT_GE(left, 0) << screen.lang;
      EXPECT_GE(top, 0) << screen.lang;
      EXPECT_LE(right, size->width) << screen.lang;
      EXPECT_LE(bottom, size->height) << screen.lang;
      const double star = size->height * 0.03;  // a star's radius, with room to spare
      const Json board = Board();
      for (const auto& vertex : board["vertices"]) {
        const double x = vertex["x"].get<double>();
        const double y = vertex["y"].get<double>();
        EXPECT_FALSE(x + star > left && x - star < right && y + star > top && y - star < bottom)
            << screen.size << " " << screen.lang << " segment " << segment << " star " << vertex["index"];
      }
      if (segment == 0) {
        const auto hands = Hands();
        ASSERT_EQ(hands.size(), 1U);
        const auto start = Vertex(Board()["vertices"][0]["index"].get<int>());
        // The sweep starts again from the first star: catch the hand there.
        ASSERT_TRUE(StepUntil(
            [&] {
              const auto now = Hands();
              if (now.empty() || !now[0].contains("rect")) return false;
              const auto& at = now[0]["rect"];
              return std::abs(at[0].get<double>() - start->x) < 2 && std::abs(at[1].get<double>() - start->y) < 2;
            },
            300))
            << screen.lang;
      }
      if (shots != nullptr) {
        Step(20);
        host->Shot((std::filesystem::path(shots) / (std::string("onboarding-") + screen.size + "-" + screen.lang + "-" +
                                                    std::to_string(segment) + ".png"))
                       .string());
      }
      DrawSegment();
    }
    Quit();
  }
}

}  // namespace
}  // namespace tutorialjourney
