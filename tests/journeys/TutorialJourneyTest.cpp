// A new player's first levels, played by touches alone: the onboarding steps of the first level, the
// win screen, the menu's collection tutorial in each layout, the second level, and the zoom and hint
// tutorials after it; the same game quit and started again in the middle of a step; and the bubbles and
// hands where they belong on three screens in every shipped language.
#include "TutorialJourney.h"
#include "testkit/ShippedLevels.h"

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
constexpr const char* kNumbers = "Each star shows how many\nlines it still needs";
constexpr const char* kPaint = "Correct triangles\n<color=#FF7526>fill with colour</color>";
constexpr const char* kZoom = "<color=#FF7526>Pinch</color> with two fingers to zoom";

constexpr const char* kHint = "Activate a <color=#FF7526>Hint</color>\nto connect the biggest star";

bool Inside(Point point, const Json& object, double margin = 0) {
  const auto& r = object["rect"];
  return point.x >= r[0].get<double>() - margin && point.x <= r[0].get<double>() + r[2].get<double>() + margin &&
         point.y >= r[1].get<double>() - margin && point.y <= r[1].get<double>() + r[3].get<double>() + margin;
}

// The hand taps the copy where the player reads nothing: the fingertip is on the copy and off the middle
// of each of its words (a level's number, the random button's title and line).
void ExpectFingertipClearOfTheWords(const Json& copy, Point fingertip, const Json& tree) {
  EXPECT_TRUE(Inside(fingertip, copy)) << copy.dump();
  const std::string path = copy["path"].get<std::string>();
  for (const auto& object : tree["objects"]) {
    if (!object["path"].get<std::string>().starts_with(path + "/") || object.value("text", "").empty()) continue;
    const auto& r = object["rect"];
    const Json middle{{"rect",
                       {r[0].get<double>() + (r[2].get<double>() / 4), r[1].get<double>() + (r[3].get<double>() / 4),
                        r[2].get<double>() / 2, r[3].get<double>() / 2}}};
    EXPECT_FALSE(Inside(fingertip, middle)) << object.dump();
  }
}

bool IsComplete(Quarnel::Pellion::TutorialType type) {
  return Quarnel::Pellion::Director::Inventory()->Tutorial().IsComplete(type);
}

// The menu's two layouts, and what the collection tutorial points at in each.
struct Layout {
  const char* version;
  const char* target;  // the component of the real button
};
constexpr Layout kLayouts[] = {{"V1", "LevelButton"}, {"V3", "RandomLevelButton"}};

// A new player's first launch, by touches alone, in each layout of the menu: segment by segment the first
// level teaches drawing, triangles and the numbers, with its buttons out of the way; the menu then points
// at the next level through a darkened copy of its button; the second level teaches the zoom and the
// fourth the hint. The funnel follows in order.
TEST_F(TutorialJourney, AFirstLaunchTeachesTheGameByTouchesAlone) {
  const auto ids = testkit::ProgressionLevelIds();
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.version);
    savesFolder = std::string("saves-") + layout.version;
    funnel.clear();
    Launch({{"collection_version", layout.version}, {"zoom_tutorial_levels_count_from", 2}});
    ASSERT_TRUE(WaitForBoard(ids[0]));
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

    // The first win screen's Next leads to the menu, which darkens and puts a working copy of the button
    // to tap next, with a tapping hand, over the real one.
    ASSERT_TRUE(WaitForWinScreen());
    ASSERT_TRUE(TapWinScreen());
    const auto overlay = WaitForCollectionTutorial();
    ASSERT_TRUE(overlay.has_value()) << Tree().dump();
    const auto& kinds = overlay->copy["components"];
    EXPECT_NE(std::ranges::find(kinds, Json(layout.target)), kinds.end()) << overlay->copy.dump();
    EXPECT_EQ(overlay->copy["rect"], overlay->target["rect"]);
    EXPECT_FALSE(overlay->target.value("pressable", true)) << "the real button is under the overlay";
    // A level's copy shows the level's number, as the real button does.
    const auto number = [&](const Json& button) {
      const auto label = Find(button["path"].get<std::string>() + "/Content/Incomplete/Number");
      return label ? label->value("text", "") : "";
    };
    EXPECT_EQ(number(overlay->copy), number(overlay->target));
    ExpectFingertipClearOfTheWords(overlay->copy, overlay->fingertip, Tree());
    // Where the hand taps, the player taps; a second quick tap reports nothing more.
    Tap(overlay->fingertip, 1);
    Tap(overlay->fingertip, 10);

    // The second level teaches the zoom (set to come at once here): the zoom buttons come in, and a
    // press on one ends it.
    ASSERT_TRUE(WaitForBoard(ids[1]));
    EXPECT_FALSE(IsComplete(Quarnel::Pellion::TutorialType::Collection));
    ASSERT_TRUE(StepUntil([&] { return Bubble() == kZoom; }, 300));
    ASSERT_TRUE(StepUntil([&] { return !WithComponent("ZoomButton").empty(); }, 300));
    Step(30);
    ASSERT_TRUE(TapPath(WithComponent("ZoomButton")[0]["path"].get<std::string>() + "/Face/ZoomIn"));
    ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300));
    EXPECT_TRUE(IsComplete(Quarnel::Pellion::TutorialType::Zoom));
    FinishLevel();
    ASSERT_TRUE(WaitForWinScreen());
    EXPECT_TRUE(IsComplete(Quarnel::Pellion::TutorialType::Collection));
    EXPECT_TRUE(Quarnel::Pellion::Director::Tutorial()->IsMainTutorialComplete());

    // The third level teaches nothing; the fourth brings the hint button in with a hand on it.
    ASSERT_TRUE(TapWinScreen());
    ASSERT_TRUE(WaitForBoard(ids[2]));
    Step(60);
    EXPECT_FALSE(Bubble().has_value()) << *Bubble();
    FinishLevel();
    ASSERT_TRUE(WaitForWinScreen());
    ASSERT_TRUE(TapWinScreen());
    ASSERT_TRUE(WaitForBoard(ids[3]));
    ASSERT_TRUE(StepUntil([&] { return Bubble() == kHint; }, 300));
    Step(30);
    const auto hint = WithComponent("HintButton");
    ASSERT_EQ(hint.size(), 1U);
    const auto hands = Hands();
    ASSERT_EQ(hands.size(), 1U);
    // The fingertip is on the middle of the button.
    EXPECT_NEAR(hands[0]["rect"][0].get<double>(), Center(hint[0]).x, 1.5) << hands[0].dump() << hint[0].dump();
    EXPECT_NEAR(hands[0]["rect"][1].get<double>(), Center(hint[0]).y, 1.5) << hands[0].dump() << hint[0].dump();
    ASSERT_TRUE(TapComponent("HintButton"));
    ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300));
    EXPECT_TRUE(IsComplete(Quarnel::Pellion::TutorialType::Hint));

    const std::vector<std::string> expected{"start_loading",
                                            "app_loaded",
                                            "first_swipe",
                                            "3_dots_connected",
                                            "remaining_connections",
                                            "correct_triangles",
                                            "crystal_right_side",
                                            "crystal_left_side",
                                            "next_level_button",
                                            "2_level_tap",
                                            "app_loaded",
                                            "level_2_completed",
                                            "level_2_next_button",
                                            "app_loaded",
                                            "any_level3_started",
                                            "any_level3_completed",
                                            "app_loaded",
                                            "any_level4_started"};
    EXPECT_EQ(TakeFunnel(), expected);
    Quit();
  }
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

// The game closed while the menu points at the next level, and again during the zoom tutorial that the
// next level opens with: each start leads back to the same tutorial, and once the level is finished the
// menu points at nothing more.
TEST_F(TutorialJourney, QuittingDuringTheCollectionOrZoomStepLeavesAGameThatGoesOn) {
  const auto ids = testkit::ProgressionLevelIds();
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.version);
    savesFolder = std::string("saves-") + layout.version;
    const Json remote{{"collection_version", layout.version}, {"zoom_tutorial_levels_count_from", 2}};
    WriteSaves(1, 1, {{"Onboarding", 1}});
    Launch(remote);
    ASSERT_TRUE(WaitForCollectionTutorial(900).has_value());
    Quit();

    for (int run = 0; run < 2; ++run) {
      Launch(remote);
      const auto overlay = WaitForCollectionTutorial(900);
      ASSERT_TRUE(overlay.has_value()) << run;
      Tap(overlay->fingertip, 10);
      ASSERT_TRUE(WaitForBoard(ids[1])) << run;
      ASSERT_TRUE(StepUntil([&] { return Bubble() == kZoom; }, 300)) << run;
      if (run == 0) Quit();  // during the zoom tutorial
    }
    ASSERT_TRUE(StepUntil([&] { return !WithComponent("ZoomButton").empty(); }, 300));
    Step(30);
    ASSERT_TRUE(TapPath(WithComponent("ZoomButton")[0]["path"].get<std::string>() + "/Face/ZoomIn"));
    ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300));
    FinishLevel();
    ASSERT_TRUE(WaitForWinScreen());
    EXPECT_TRUE(Quarnel::Pellion::Director::Tutorial()->IsMainTutorialComplete());
    Quit();

    Launch(remote);
    ASSERT_FALSE(WaitForCollectionTutorial(300).has_value()) << "the menu points at nothing once it is done";
    // The menu takes taps again: the next level's button, or the random one.
    const std::string next = layout.version == std::string("V1") ? "/Level " + ids[2] : "";
    bool pressable = false;
    for (const auto& button : WithComponent(layout.target)) {
      if (button["path"].get<std::string>().ends_with(next)) pressable = button.value("pressable", false);
    }
    EXPECT_TRUE(pressable);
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

// On a phone, a tall phone and a tablet, in every shipped language and both layouts: the menu's copy of
// the button to tap stands exactly over the real one, whole on the screen with its texts inside it, and
// the hand's fingertip is on it, off its words, with the whole hand on the screen. Set GLINTORA_UI_SHOT_DIR to keep
// a frame of each.
TEST_F(TutorialJourney, TheCollectionTutorialPointsAtTheRealButton) {
  const Screen screens[] = {{"540x1080", "en"}, {"720x1280", "de"}, {"768x1024", "es"},
                            {"540x1080", "fr"}, {"720x1280", "pt"}, {"768x1024", "ru"}};
  const char* shots = std::getenv("GLINTORA_UI_SHOT_DIR");
  for (const Layout& layout : kLayouts) {
    for (const Screen& screen : screens) {
      const std::string name = std::string(layout.version) + "-" + screen.size + "-" + screen.lang;
      SCOPED_TRACE(name);
      savesFolder = "saves-" + name;
      WriteSaves(1, 1, {{"Onboarding", 1}});
      Launch({{"collection_version", layout.version}}, screen.size, screen.lang);
      const auto size = app::ParseScreenSize(screen.size);
      const Json whole{{"rect", {0, 0, size->width, size->height}}};
      const auto overlay = WaitForCollectionTutorial(900);
      ASSERT_TRUE(overlay.has_value());
      EXPECT_EQ(overlay->copy["rect"], overlay->target["rect"]);
      const std::string copy = overlay->copy["path"].get<std::string>();
      const Json tree = Tree();
      ExpectFingertipClearOfTheWords(overlay->copy, overlay->fingertip, tree);
      for (const auto& object : tree["objects"]) {
        const std::string path = object["path"].get<std::string>();
        // Texts of the copy lie inside it; the hand's artwork lies on the screen.
        if (path.starts_with(copy + "/") && object.contains("text")) {
          const auto& r = object["rect"];
          for (const Point corner :
               {Point{r[0].get<double>() + 1, r[1].get<double>() + 1},
                Point{r[0].get<double>() + r[2].get<double>() - 1, r[1].get<double>() + r[3].get<double>() - 1}})
            EXPECT_TRUE(Inside(corner, overlay->copy)) << object.dump();
        }
        if (path.ends_with("Hand/Art/Icon")) {
          const auto& r = object["rect"];
          EXPECT_TRUE(Inside({r[0].get<double>(), r[1].get<double>()}, whole) &&
                      Inside({r[0].get<double>() + r[2].get<double>(), r[1].get<double>() + r[3].get<double>()}, whole))
              << object.dump();
        }
      }
      EXPECT_TRUE(Inside({overlay->copy["rect"][0].get<double>(), overlay->copy["rect"][1].get<double>()}, whole));
      if (shots != nullptr) host->Shot((std::filesystem::path(shots) / ("collection-" + name + ".png")).string());
      Quit();
    }
  }
}

}  // namespace
}  // namespace tutorialjourney
