#include "gameplay/camera/CameraCentring.h"
#include "gameplay/camera/GameplayCamera.h"

#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

using Quarnel::Pellion::CameraCentring;
using Quarnel::Pellion::GameplayCamera;
using State = CameraCentring::AnimationState;

engine::Bounds Segment(glm::vec2 center, glm::vec2 size) {
  return {{center - (0.5F * size), 0}, {center + (0.5F * size), 0}};
}

struct BlockEvents : engine::Object {
  std::vector<bool> got;
  void OnBlock(bool b) { got.push_back(b); }
};

TEST(CameraCentring, TargetZoomFollowsTheSegmentsLongerSide) {
  EXPECT_EQ(CameraCentring::TargetZoom({2, 1}, 4), 1);
  EXPECT_EQ(CameraCentring::TargetZoom({0.5F, 0.2F}, 4), 4);
  EXPECT_EQ(CameraCentring::TargetZoom({0.5F, 0.2F}, 3), 3);
  EXPECT_EQ(CameraCentring::TargetZoom({0.3F, 0.8F}, 4), 2.5F);
  EXPECT_EQ(CameraCentring::TargetZoom({3, 3}, 4), 1);
}

TEST(CameraCentring, EasesToTheSegmentWhileTheCameraIsBlocked) {
  GameplayCamera camera({1080, 2160});
  camera.SetMaxZoom(4);
  auto events = std::make_shared<BlockEvents>();
  camera.OnBlockChanged().Connect(events.get(), &BlockEvents::OnBlock);
  CameraCentring centring(camera);

  centring.Start(Segment({0.3F, -0.4F}, {0.5F, 0.4F}));
  EXPECT_EQ(centring.State(), State::Centring);
  EXPECT_TRUE(camera.IsBlocked());
  float previous = camera.Zoom();
  for (int frame = 0; frame < 23; ++frame) {  // 0.383 s of 0.4
    centring.Update(1.0F / 60);
    EXPECT_GE(camera.Zoom(), previous);
    previous = camera.Zoom();
  }
  EXPECT_LT(camera.Zoom(), 4);
  EXPECT_EQ(centring.State(), State::Centring);
  centring.Update(1.0F / 60);
  EXPECT_EQ(centring.State(), State::None);
  EXPECT_EQ(camera.Zoom(), 4);
  EXPECT_EQ(camera.PositionOffset(), glm::vec2(0.3F, -0.4F));
  EXPECT_EQ(events->got, (std::vector<bool>{true, false}));
}

// A segment can open while the previous centring still runs: the new one takes over, and the camera is
// unblocked when it ends instead of staying blocked for the rest of the level.
TEST(CameraCentring, ACentringThatReplacesAnotherReleasesItsBlock) {
  GameplayCamera camera({1080, 2160});
  camera.SetMaxZoom(4);
  auto events = std::make_shared<BlockEvents>();
  camera.OnBlockChanged().Connect(events.get(), &BlockEvents::OnBlock);
  CameraCentring centring(camera);
  centring.Start(Segment({0, 0}, {2, 2}));
  centring.Update(0.1F);
  centring.Start(Segment({0.5F, 0.5F}, {0.5F, 0.5F}));
  for (int i = 0; i < 30; ++i) centring.Update(1.0F / 60);
  EXPECT_FALSE(camera.IsBlocked());
  EXPECT_EQ(events->got, (std::vector<bool>{true, false}));  // never unblocked in between
  EXPECT_EQ(camera.PositionOffset(), glm::vec2(0.5F, 0.5F));
}

// After every centring, every vertex of the segment shows inside the board's rectangle: on screen and
// clear of the HUD bands above and below it. The bands are the overlay's, in canvas units of a 2160-high
// canvas matched by height (progress bar and hint text above, the buttons below).
struct Shape {
  std::string name;
  glm::vec2 screen;
};
constexpr float kTopBand = 280.0F;
constexpr float kBottomBand = 320.0F;

TEST(CameraCentring, EveryVertexOfEverySegmentIsInsideTheBoardAfterCentring) {
  const std::vector<Shape> shapes = {{"540x1080", {540, 1080}}, {"9:16", {1080, 1920}}, {"3:4", {1536, 2048}}};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0F, 1.0F);
  for (const auto& shape : shapes) {
    const float pixelsPerCanvas = shape.screen.y / 2160.0F;
    const float bottom = kBottomBand * pixelsPerCanvas;
    const float top = shape.screen.y - (kTopBand * pixelsPerCanvas);
    GameplayCamera camera(shape.screen);
    camera.SetMaxZoom(4);
    camera.SetScreenSpaceBounds({{0, bottom, 0}, {shape.screen.x, top, 0}});
    CameraCentring centring(camera);
    for (int trial = 0; trial < 2000; ++trial) {
      // Vertices anywhere in the pictures' room, in a box of any size; the bounds padded as baked.
      const glm::vec2 room(0.775F, 0.92F);
      const glm::vec2 a(((2 * unit(random)) - 1) * room.x, ((2 * unit(random)) - 1) * room.y);
      const glm::vec2 b(((2 * unit(random)) - 1) * room.x, ((2 * unit(random)) - 1) * room.y);
      const glm::vec2 low = glm::min(a, b);
      const glm::vec2 high = glm::max(a, b);
      const float zoom = CameraCentring::TargetZoom(high - low, 4);
      const float pad = 0.14F / zoom;
      centring.Start({{low - pad, 0}, {high + pad, 0}});
      for (int frame = 0; frame < 30; ++frame) centring.Update(1.0F / 60);
      ASSERT_EQ(centring.State(), CameraCentring::AnimationState::None);
      for (const glm::vec2 vertex : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        const glm::vec2 p = camera.WorldToScreenPoint(vertex);
        ASSERT_TRUE(p.x >= 0 && p.x <= shape.screen.x && p.y >= bottom && p.y <= top)
            << shape.name << " vertex (" << vertex.x << ", " << vertex.y << ") at (" << p.x << ", " << p.y << ") zoom "
            << camera.Zoom();
      }
    }
  }
}

}  // namespace
