// The board's gestures by touches alone, for a player past the onboarding: two fingers zoom, one finger
// on the sky pans, the arrow points at a star that the zoom has pushed out of view, and a double tap on
// a star takes its wrong line away when the configuration allows it.
#include "GameJourney.h"

#include "core/Director.h"
#include "foundation/services/IServiceContainer.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using journey::GameJourney;
using journey::Json;
using namespace Quarnel::Pellion;

constexpr const char* kZoomIn = "Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomIn";
constexpr const char* kZoomOut = "Canvas/GameplayOverlay/BottomBar/Zoom/Face/ZoomOut";

class GestureJourney : public GameJourney {
 protected:
  static std::map<int, std::pair<double, double>> Stars(const Json& board) {
    std::map<int, std::pair<double, double>> stars;
    for (const auto& v : board["vertices"]) stars[v["index"].get<int>()] = {v["x"].get<double>(), v["y"].get<double>()};
    return stars;
  }
  // The widest distance between two open stars.
  static double Spread(const Json& board) {
    double widest = 0;
    const auto stars = Stars(board);
    for (const auto& [a, p] : stars) {
      for (const auto& [b, q] : stars) widest = std::max(widest, std::hypot(p.first - q.first, p.second - q.second));
    }
    return widest;
  }
  static float Zoom() { return Director::Container()->GetService<IGameplayCameraController>()->Zoom(); }
  static PuzzleOffscreenHelper* Arrow() {
    return engine::SceneManager::Current().FindObjectOfType<PuzzleOffscreenHelper>();
  }
};

TEST_F(GestureJourney, TwoFingersZoomOutAndInAboutTheSky) {
  WriteOnboardedSaves();
  Start();
  EnterLevel("tulip");
  const float centred = Zoom();
  ASSERT_GT(centred, 1.5F);  // the first segment is a small part of the picture
  const Json board = Board();
  const double spread = Spread(board);
  const auto [x, y] = EmptySpot(board);

  Pinch(x, y, 240, 120);
  EXPECT_LT(Zoom(), centred);
  EXPECT_LT(Spread(Board()), spread * 0.9);
  EXPECT_EQ(Board()["missing"], board["missing"]);  // the fingers drew nothing

  const float out = Zoom();
  Pinch(x, y, 120, 300);
  EXPECT_GT(Zoom(), out);
  EXPECT_GT(Spread(Board()), spread);
  EXPECT_EQ(Board()["missing"], board["missing"]);
}

// The picture follows the finger, as far as the zoom lets it go, and nothing is drawn.
TEST_F(GestureJourney, OneFingerOnTheSkyPansThePicture) {
  WriteOnboardedSaves();
  Start();
  EnterLevel("tulip");
  const Json before = Board();
  const auto [x, y] = EmptySpot(before);
  for (const auto [dx, dy] : {std::pair{-40.0, -30.0}, std::pair{40.0, 30.0}}) {
    const Json from = Board();
    Swipe(x, y, x + dx, y + dy);
    const Json to = Board();
    EXPECT_EQ(to["missing"], before["missing"]);
    const auto a = Stars(from);
    const auto b = Stars(to);
    ASSERT_EQ(a.size(), b.size());
    // Every star moved by the same step, within the finger's, and in its direction.
    const auto [first, p] = *a.begin();
    const double mx = b.at(first).first - p.first;
    const double my = b.at(first).second - p.second;
    for (const auto& [index, q] : a) {
      EXPECT_NEAR(b.at(index).first - q.first, mx, 1.5) << index;
      EXPECT_NEAR(b.at(index).second - q.second, my, 1.5) << index;
    }
    EXPECT_GE(mx * dx, 0);
    EXPECT_GE(my * dy, 0);
    EXPECT_LE(std::abs(mx), std::abs(dx) + 1.5);
    EXPECT_LE(std::abs(my), std::abs(dy) + 1.5);
    EXPECT_GT(std::abs(mx) + std::abs(my), 10) << "the picture stood still";
  }
}

// Zoomed in past the segment, some star lies outside the view: the arrow shows at the board's edge on
// that star's side. Zoomed out again, every star is in view and the arrow goes.
TEST_F(GestureJourney, TheArrowPointsAtAStarOutOfViewUntilItIsBackInView) {
  WriteOnboardedSaves();
  Start();
  EnterLevel("tulip");
  ASSERT_NE(Arrow(), nullptr);
  EXPECT_EQ(Arrow()->State(), PuzzleOffscreenHelper::PointerState::Hidden);
  for (int i = 0; i < 3; ++i) Tap(kZoomIn, 30);
  // The arrow follows the camera's whole view: the picture is pushed until a star's centre leaves it.
  const Json zoomed = Board();
  const auto [x, y] = EmptySpot(zoomed);
  for (int i = 0; i < 4 && Arrow()->State() == PuzzleOffscreenHelper::PointerState::Hidden; ++i) {
    Swipe(x, y, x + 60, y, 6);
    Step(10);
  }
  ASSERT_TRUE(StepUntil([&] { return Arrow()->State() == PuzzleOffscreenHelper::PointerState::Showed; }, 120))
      << Zoom() << " " << Board().dump();
  PuzzleVertexView* target = Arrow()->CurrentVertex();
  ASSERT_NE(target, nullptr);
  const auto camera = Director::Container()->GetService<IGameplayCameraController>();
  glm::vec2 star = camera->WorldToScreenPoint(glm::vec2(target->GetNode().Position()));
  star.y = static_cast<float>(height) - star.y;
  const Json arrow = Object("Canvas/GameplayOverlay/BoardArea/Offscreen/Arrow");
  const Json area = Object("Canvas/GameplayOverlay/BoardArea");
  ASSERT_TRUE(arrow.is_object() && area.is_object());
  const double cx = area["rect"][0].get<double>() + (area["rect"][2].get<double>() / 2);
  const double cy = area["rect"][1].get<double>() + (area["rect"][3].get<double>() / 2);
  const double ax = arrow["rect"][0].get<double>() + (arrow["rect"][2].get<double>() / 2) - cx;
  const double ay = arrow["rect"][1].get<double>() + (arrow["rect"][3].get<double>() / 2) - cy;
  // Out of the board's area, on the side where the arrow is.
  const bool outside = star.x < area["rect"][0].get<double>() ||
                       star.x > area["rect"][0].get<double>() + area["rect"][2].get<double>() ||
                       star.y < area["rect"][1].get<double>() ||
                       star.y > area["rect"][1].get<double>() + area["rect"][3].get<double>();
  EXPECT_TRUE(outside) << star.x << ", " << star.y;
  EXPECT_GT((ax * (star.x - cx)) + (ay * (star.y - cy)), 0) << "the arrow is on the other side";

  for (int i = 0; i < 4; ++i) Tap(kZoomOut, 30);
  EXPECT_TRUE(StepUntil([&] { return Arrow()->State() == PuzzleOffscreenHelper::PointerState::Hidden; }, 120));
}

struct DoubleTapCase {
  const char* name;
  bool undoStep;  // the configuration's "is_undo_step_available"
  bool removes;
};

class DoubleTapJourney : public GestureJourney, public testing::WithParamInterface<DoubleTapCase> {};

INSTANTIATE_TEST_SUITE_P(Configurations, DoubleTapJourney,
                         testing::Values(DoubleTapCase{"On", true, true}, DoubleTapCase{"Off", false, false}),
                         [](const testing::TestParamInfo<DoubleTapCase>& info) { return info.param.name; });

// A wrong line stays on the board when undo steps are allowed, and then two quick taps on its star take
// it away; with them off the line is refused at once and double taps change nothing.
TEST_P(DoubleTapJourney, TwoQuickTapsOnAStarTakeItsWrongLineAway) {
  const DoubleTapCase& c = GetParam();
  WriteOnboardedSaves();
  Configure({{"is_undo_step_available", c.undoStep}});
  Start();
  EnterLevel("red-apple");
  Tap(kZoomIn, 40);
  Tap(kZoomIn, 60);
  const Json board = Board();
  const auto [a, b] = WrongPair(board);
  ASSERT_GE(a, 0);
  Draw(board, a, b);
  Step(30);
  const auto controller = Director::Container()->GetService<PuzzleController>();
  ASSERT_EQ(controller->ContainsIncorrectConnections(), c.undoStep);
  const auto stars = Stars(Board());
  const auto [x, y] = stars.at(a);
  TapAt(x, y, 3);
  TapAt(x, y, 30);
  EXPECT_FALSE(controller->ContainsIncorrectConnections());
  EXPECT_EQ(Board()["missing"], board["missing"]);
  if (!c.removes) return;
  // Slower taps do nothing: the line stays until the second quick pair.
  Draw(Board(), a, b);
  Step(30);
  ASSERT_TRUE(controller->ContainsIncorrectConnections());
  TapAt(x, y, 20);
  TapAt(x, y, 30);
  EXPECT_TRUE(controller->ContainsIncorrectConnections());
}

}  // namespace
