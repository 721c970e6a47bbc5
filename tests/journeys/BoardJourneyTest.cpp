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
#include "gameplay/view/PuzzleView.h"

#include <cmath>
#include <string>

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
// that can be drawn now.
TEST_F(BoardJourney, TheFirstLevelsCanBeFinishedAtEverySize) {
  for (const char* size : {"540x1080", "720x1280", "768x1024"}) {
    SCOPED_TRACE(size);
    Start(size);
    for (const char* name : {"red-apple", "tulip"}) {
      SCOPED_TRACE(name);
      EnterAndWait(name);
      EXPECT_TRUE(FinishLevel()) << Board().dump();
    }
  }
}

}  // namespace
