// A level as the player sees it on entering it, and played through to its last triangle: the camera
// frames the open segment while the stars keep their size on screen, and every line can be drawn.
#include "GameJourney.h"
#include "core/Director.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/services/IServiceContainer.h"
#include "gameplay/camera/CameraCentring.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "gameplay/view/PuzzleView.h"
#include "save/PuzzleSaveData.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;
using namespace Quarnel::Pellion;

class BoardJourney : public GameJourney {
 protected:
  void EnterAndWait(const std::string& level) {
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
    host->Enter(level);
    ASSERT_TRUE(StepUntil(
        [&] {
          const Json board = Board();
          return board["level"] == level && !board["blocked"].get<bool>() && !board["missing"].empty();
        },
        600));
  }

  // Each size on a new data folder.
  void PlayAtEverySize(const std::vector<std::string>& levels, bool onboarded);

  // Every open star of a board at rest is wholly on screen with at least its radius of sky to the
  // screen's sides, and clear of everything that can be pressed (the HUD's buttons).
  void ExpectStarsClear(const Json& board, double width, double height) {
    SCOPED_TRACE(board["level"].dump() + " segment " + board["segment"].dump());
    const auto level = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
    const auto camera = Director::Container()->GetService<IGameplayCameraController>();
    ASSERT_TRUE(level != nullptr && camera != nullptr);
    const double pixelsPerUnit = camera->WorldToScreenPoint({1, 0}).x - camera->WorldToScreenPoint({0, 0}).x;
    std::vector<Json> buttons;
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (object.value("pressable", false)) buttons.push_back(object["rect"]);
    }
    for (const auto& vertex : board["vertices"]) {
      PuzzleVertexView* view = nullptr;
      ASSERT_TRUE(level->Puzzle()->View()->TryGetVertex(vertex["index"].get<int>(), view));
      // The star's artwork is a disc of radius 0.5 at its node's scale.
      const double r = 0.5 * view->MainBackground()->GetNode().LossyScale().x * pixelsPerUnit;
      const double x = vertex["x"].get<double>();
      const double y = vertex["y"].get<double>();
      EXPECT_TRUE(x - (2 * r) >= 0 && x + (2 * r) <= width && y - r >= 0 && y + r <= height)
          << "star " << vertex["index"] << " at " << x << ", " << y << " radius " << r;
      for (const auto& rect : buttons) {
        const double nx = std::clamp(x, rect[0].get<double>(), rect[0].get<double>() + rect[2].get<double>());
        const double ny = std::clamp(y, rect[1].get<double>(), rect[1].get<double>() + rect[3].get<double>());
        EXPECT_GT(std::hypot(x - nx, y - ny), r)
            << "star " << vertex["index"] << " at " << x << ", " << y << " touches the button at " << rect.dump();
      }
    }
  }
};

TEST_F(BoardJourney, EnteringALevelFramesItsFirstSegmentWithStarsOfOneScreenSize) {
  for (const char* size : {"720x1280", "768x1024"}) {
    SCOPED_TRACE(size);
    Start(size);
    EnterAndWait("tulip");
    const auto level = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
    ASSERT_NE(level, nullptr);
    const auto camera = Director::Container()->GetService<IGameplayCameraController>();
    ASSERT_NE(camera, nullptr);
    const auto& preset = *level->Puzzle()->Resources().Puzzle();
    const glm::vec4 first = preset.segmentsBounds.front();
    const float zoom = CameraCentring::TargetZoom({first.z, first.w}, preset.maxZoom);
    ASSERT_GT(zoom, 1.5F);  // a segment well narrower than the picture
    EXPECT_FLOAT_EQ(camera->Zoom(), zoom);
    EXPECT_FLOAT_EQ(level->Puzzle()->View()->ScaleMultiplier(), 1.0F / zoom);
  }
}

// Some lines pass close by a third star, which the finger must go around; the board offers only lines
// that can be drawn now. After each centring the segment's stars are on screen and clear of the HUD.
void BoardJourney::PlayAtEverySize(const std::vector<std::string>& levels, bool onboarded) {
  struct Size {
    const char* name;
    double width;
    double height;
  };
  for (const Size size : {Size{"540x1080", 540, 1080}, Size{"720x1280", 720, 1280}, Size{"768x1024", 768, 1024}}) {
    SCOPED_TRACE(size.name);
    dataFolder = size.name;
    if (onboarded) WriteOnboardedSaves();
    Start(size.name);
    for (const auto& name : levels) {
      SCOPED_TRACE(name);
      EnterLevel(name);
      ASSERT_TRUE(FinishLevel(2000, [&](const Json& board) { ExpectStarsClear(board, size.width, size.height); }))
          << Board().dump();
      // Back to the collection from the win screen.
      ASSERT_TRUE(StepUntil([&] { return !WinScreen().empty(); }, 600));
      Step(90);
      Tap(WinScreen() + "/SafeArea/Close");
      ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && WinScreen().empty(); }, 600));
    }
  }
}

// Before the onboarding the board sits lower on the screen.
TEST_F(BoardJourney, TheFirstLevelsCanBeFinishedAtEverySizeWithEachSegmentInFullView) {
  PlayAtEverySize({"red-apple", "tulip"}, false);
}

TEST_F(BoardJourney, LaterLevelsCanBeFinishedAtEverySizeWithEachSegmentInFullView) {
  PlayAtEverySize({"fox", "mushroom", "elephant"}, true);
}

// With the classic configuration, where a line is made the moment the finger reaches a star, a finger
// dragged straight along each required line of a level joins the star it was meant for, also where it
// passes near other stars on the way: no wrong line is drawn and none is counted.
TEST_F(BoardJourney, ContinuousDrawingJoinsOnlyTheStarADragIsMeantFor) {
  configFile = app::FindShareDir() / "configs" / "classic.json";
  WriteOnboardedSaves();
  Start();
  EnterLevel("magnet");
  ASSERT_FALSE(HasFatalFailure());
  const auto puzzle = [] { return Director::Container()->GetService<PuzzleController>(); };
  int passedNear = 0;
  int drawn = 0;
  for (int guard = 0; guard < 400; ++guard) {
    const Json board = Board();
    if (board["trianglesLeft"] == 0) break;
    if (board["blocked"].get<bool>() || board["missing"].empty()) {
      Step(10);
      continue;
    }
    int a = board["missing"][0][0].get<int>();
    int b = board["missing"][0][1].get<int>();
    const auto at = [&](int index) {
      for (const auto& v : board["vertices"]) {
        if (v["index"] == index) return std::pair{v["x"].get<double>(), v["y"].get<double>()};
      }
      return std::pair{0.0, 0.0};
    };
    const auto missing = [&](int p, int q) {
      return std::ranges::any_of(board["missing"],
                                 [&](const Json& m) { return m == Json{std::min(p, q), std::max(p, q)}; });
    };
    // Other open stars within a star's reach of the straight way between a and b.
    std::vector<int> passed;
    const auto [x0, y0] = at(a);
    const auto [x1, y1] = at(b);
    for (const auto& v : board["vertices"]) {
      const int index = v["index"].get<int>();
      if (index == a || index == b) continue;
      const double vx = v["x"].get<double>() - x0;
      const double vy = v["y"].get<double>() - y0;
      const double dx = x1 - x0;
      const double dy = y1 - y0;
      const double t = std::clamp(((vx * dx) + (vy * dy)) / ((dx * dx) + (dy * dy)), 0.0, 1.0);
      if (std::hypot(vx - (t * dx), vy - (t * dy)) < 0.05 * height) passed.push_back(index);
    }
    // A star that the start still needs would rightly take the line: the drag starts from the end for
    // which every star passed is one it does not need, when there is one.
    const auto needsAny = [&](int from) {
      return std::ranges::any_of(passed, [&](int c) { return missing(from, c); });
    };
    if (needsAny(a) && !needsAny(b)) std::swap(a, b);
    const bool near = !passed.empty();
    const bool nearNeeded = needsAny(a);
    const auto [ax, ay] = at(a);
    const auto [bx, by] = at(b);
    if (near && !nearNeeded) ++passedNear;
    Swipe(ax, ay, bx, by, 16);
    Step(20);
    ++drawn;
    if (!nearNeeded) {
      ASSERT_TRUE(puzzle()->IsConnectionExists(puzzle()->Data()->Vertices()[static_cast<std::size_t>(a)],
                                               puzzle()->Data()->Vertices()[static_cast<std::size_t>(b)]))
          << a << "-" << b;
    }
    ASSERT_FALSE(puzzle()->ContainsIncorrectConnections()) << "a wrong line on the way from " << a << " to " << b;
  }
  EXPECT_EQ(Board()["trianglesLeft"], 0);
  EXPECT_GT(passedNear, 0) << "no line of the level passes near another star";
  const auto& save = puzzle()->Data()->PuzzleSave();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->TotalCompletedLinesErrors(), 0);
  EXPECT_EQ(save->TotalWrongLinesErrors(), 0);
  EXPECT_GT(drawn, 0);
}

// The stars, their numerals, the lines and the fills each take one draw however many there are and
// however they are highlighted, and the UI's images share one texture: a screen takes a handful of
// draws, not one per line or per kind of rounded card.
TEST_F(BoardJourney, TheMenuALevelBeingPlayedAndItsWinScreenEachTakeAFewDrawCalls) {
  constexpr int kFewDrawCalls = 10;
  const auto drawCalls = [&] { return host->Stats()["drawCalls"].get<int>(); };
  WriteOnboardedSaves();
  Start("540x1080");
  Step(240);
  EXPECT_LE(drawCalls(), kFewDrawCalls) << "the collection";
  EnterLevel("elephant");
  int most = 0;
  int lines = 0;
  ASSERT_TRUE(FinishLevel(2000, {}, [&] {
    most = std::max(most, drawCalls());
    ++lines;
  }));
  EXPECT_GT(lines, 30);
  EXPECT_LE(most, kFewDrawCalls) << "the level";
  ASSERT_TRUE(StepUntil([&] { return !WinScreen().empty(); }, 600));
  Step(90);
  EXPECT_LE(drawCalls(), kFewDrawCalls) << "the win screen";
}

}  // namespace
