/*
 * Checks how a UIPuzzleViewport joins a board to the gameplay camera: the rectangle's place and
 * size go to the camera as screen bounds, while zoom and block requests come back to the board.
 * The fixture builds the camera, the rectangle and the viewport, and Initialize connects them, so
 * a test calls it before driving the camera. A recording Board at the far end shows what arrived.
 */
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/camera/UIPuzzleViewport.h"

#include "core/Director.h"
#include "engine/ui/UiFixture.h"
#include "game/save/SaveFixture.h"
#include "save/InventoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Quarnel::Pellion;

struct Board : engine::Object {
  std::vector<float> scales;
  int blocks = 0;
  void SetScaleMultiplier(float s) { scales.push_back(s); }
  void RequestBlock() { ++blocks; }
  void RequestUnblock() { --blocks; }
};

class Viewport : public uitest::UiTest {
 protected:
  Viewport() {
    camera = engine::Node::Create("Camera")->AddComponent<GameplayCameraController>();
    camera->SetMaxZoom(4);
    // The board's rectangle: 1000 x 1500 canvas units (pixels here), 100 above the screen's centre.
    rect = &Box("Viewport", Root(), {0, 100}, {1000, 1500});
    viewport = rect->GetNode().AddComponent<UIPuzzleViewport>();
  }
  // Drops the inventory that the onboarding test hands to the static Director, so it can't reach
  // the next test.
  ~Viewport() override { Director::Reset(); }

  PuzzleViewportTargets Targets() {
    return {{board.get(), &Board::SetScaleMultiplier},
            {board.get(), &Board::RequestBlock},
            {board.get(), &Board::RequestUnblock}};
  }

  GameplayCameraController* camera = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  UIPuzzleViewport* viewport = nullptr;
  std::shared_ptr<Board> board = std::make_shared<Board>();
};

TEST_F(Viewport, TellsTheCameraWhereTheBoardIsAndFollowsZoomAndBlocks) {
  viewport->Initialize(camera, Targets());
  const auto bounds = camera->Camera().ScreenSpaceBounds();
  // The rectangle sits 100 above the centre of a 1080 x 2160 screen: 1080 / 2 = 540 and 2160 / 2 +
  // 100 = 1180.
  EXPECT_EQ(glm::vec2(bounds.Center()), glm::vec2(540, 1180));
  EXPECT_EQ(glm::vec2(bounds.Size()), glm::vec2(1000, 1500));

  camera->SetZoom(2.5F);
  // The board gets the inverse of the zoom, 1 / 2.5 = 0.4. A single entry also shows that
  // Initialize itself pushed no scale.
  EXPECT_EQ(board->scales, std::vector<float>{0.4F});
  camera->RequestBlock();
  camera->RequestBlock();
  // Nested requests reach the board as one block, and the matching releases as one unblock.
  EXPECT_EQ(board->blocks, 1);
  camera->RequestUnblock();
  camera->RequestUnblock();
  EXPECT_EQ(board->blocks, 0);

  rect->SetSizeDelta({800, 1200});  // a new size is pushed again
  EXPECT_EQ(glm::vec2(camera->Camera().ScreenSpaceBounds().Size()), glm::vec2(800, 1200));

  // The shared_ptr still holds the memory after the object's life has ended, so the test can go on
  // reading scales.
  engine::ObjectLifetime::End(*board);  // a board view gone is skipped
  camera->SetZoom(3);
  EXPECT_EQ(board->scales.size(), 1U);
}

TEST_F(Viewport, SitsLowerWhileTheOnboardingIsNotComplete) {
  savetest::SaveFixture saves;
  auto load = InventoryManager::LoadInventory(saves.saver, saves.loader, saves.files);
  Director::SetInventory(load.Result());
  viewport->Initialize(camera, Targets());
  // 200 lower than the 1180 expected without an inventory.
  EXPECT_EQ(glm::vec2(camera->Camera().ScreenSpaceBounds().Center()), glm::vec2(540, 980));
}

TEST_F(Viewport, StopsListeningWhenDestroyed) {
  viewport->Initialize(camera, Targets());
  // The camera is on a node of its own and the board stays alive, so silence here means that the
  // viewport unsubscribed, not that a target was gone.
  engine::Destroy(&rect->GetNode());
  Frame();
  camera->SetZoom(2);
  camera->RequestBlock();
  EXPECT_TRUE(board->scales.empty());
  EXPECT_EQ(board->blocks, 0);
}

}  // namespace
