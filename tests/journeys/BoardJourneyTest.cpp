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
