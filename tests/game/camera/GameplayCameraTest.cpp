/*
 * Checks the camera's arithmetic on its own, with time passed in by hand instead of by engine
 * frames. Zoom, pan and viewport calls go straight to the camera, and a listener records its three
 * signals: zoom changed, block changed and pinch applied. The expected numbers rest on one rule,
 * that the viewport's shorter side shows 2 units at zoom 1, and on pan limits that widen as the
 * zoom grows. Much depends on the order of calls, since a new maximum, a pinch or a block changes
 * what earlier requests still do.
 */
#include "gameplay/camera/GameplayCamera.h"

#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Quarnel::Pellion::GameplayCamera;

// Takes a corner and a size and gives the two corners: Rect(40, 300, 1000, 1500) spans (40, 300)
// to (1040, 1800).
engine::Bounds Rect(float x, float y, float w, float h) { return {{x, y, 0}, {x + w, y + h, 0}}; }

struct Events : engine::Object {
  std::vector<float> zooms;
  std::vector<bool> blocks;
  std::vector<float> applied;
  void OnZoom(float z) { zooms.push_back(z); }
  void OnBlock(bool b) { blocks.push_back(b); }
  void OnApplied(float d) { applied.push_back(d); }
};

struct CameraTest : testing::Test {
  CameraTest() {
    // Set before the listener is connected, so that nothing it might signal lands in the recorded
    // lists.
    camera.SetMaxZoom(4);
    camera.OnZoomUpdated().Connect(events.get(), &Events::OnZoom);
    camera.OnBlockChanged().Connect(events.get(), &Events::OnBlock);
    camera.OnZoomApplied().Connect(events.get(), &Events::OnApplied);
  }
  GameplayCamera camera{{1080, 2160}};
  std::shared_ptr<Events> events = std::make_shared<Events>();
};

TEST_F(CameraTest, AFullScreenViewportPansWithinTheZoomedPicture) {
  // The 1080 pixel width shows 2 units, so the 2160 pixel height shows 4; the orthographic size is
  // half of that height.
  EXPECT_FLOAT_EQ(camera.BaseOrthographicSize(), 2.0F);
  auto view = camera.GetWorldViewBounds();
  EXPECT_EQ(glm::vec2(view.Size()), glm::vec2(2, 4));
  camera.SetPositionOffset({5, 5});
  EXPECT_EQ(camera.PositionOffset(), glm::vec2(0, 0));  // zoom 1 cannot pan

  camera.SetZoom(2);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.0F);
  camera.SetPositionOffset({5, -5});
  // The limit is 0.75 * (1 - 1 / zoom) of the half view at zoom 1, which is 1 unit across and 2
  // units up. Zoom 2 gives 0.375 and 0.75, and zoom 1 gives 0, which is why the offset above
  // stayed at the origin.
  EXPECT_FLOAT_EQ(camera.PositionOffset().x, 0.375F);
  EXPECT_FLOAT_EQ(camera.PositionOffset().y, -0.75F);
}

TEST(GameplayCamera, ThePortraitViewportsEdgeStopsAt075Plus025OverZoom) {
  GameplayCamera camera({540, 1080});
  camera.SetMaxZoom(4);
  for (const float zoom : {1.0F, 1.5F, 2.0F, 3.0F, 4.0F}) {
    camera.SetZoom(zoom);
    // Far more than the limit allows, so the view stops at its right end, where the screen's right
    // edge is measured: 0.875 at zoom 2, 0.8125 at zoom 4. The second move is twice as long, to
    // cross to the left end.
    camera.MoveDeltaScreenSpace({100000, 0});
    EXPECT_NEAR(camera.ScreenToWorldPoint({540, 540}).x, 0.75F + (0.25F / zoom), 1e-5F) << zoom;
    camera.MoveDeltaScreenSpace({-200000, 0});
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 540}).x, -(0.75F + (0.25F / zoom)), 1e-5F) << zoom;
  }
}

// The board's origin sits at the centre of the viewport rectangle whatever the zoom, and the conversions
// are each other's inverse.
TEST_F(CameraTest, TheOriginSitsAtTheViewportsCentreAndConversionsRoundTrip) {
  // The rectangle's centre is (540, 1050), 30 pixels off the screen's own centre, so a camera that
  // ignored the viewport would fail here.
  camera.SetScreenSpaceBounds(Rect(40, 300, 1000, 1500));
  for (const float zoom : {1.0F, 2.5F, 4.0F}) {
    camera.SetZoom(zoom);
    const glm::vec2 origin = camera.WorldToScreenPoint({0, 0});
    EXPECT_NEAR(origin.x, 540, 1e-3F);
    EXPECT_NEAR(origin.y, 1050, 1e-3F);
    const glm::vec2 p = camera.ScreenToWorldPoint({123, 1777});
    const glm::vec2 back = camera.WorldToScreenPoint(p);
    EXPECT_NEAR(back.x, 123, 1e-2F);
    EXPECT_NEAR(back.y, 1777, 1e-2F);
  }
  camera.SetZoom(1);
  // The viewport's shorter side shows 2 units at zoom 1.
  EXPECT_NEAR(camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({-1, 0}).x, 1000, 1e-2F);
}

TEST_F(CameraTest, ZoomIsClampedAndALowerMaximumPullsItDown) {
  camera.SetZoom(9);
  EXPECT_EQ(camera.Zoom(), 4);
  camera.SetZoom(0.2F);
  EXPECT_EQ(camera.Zoom(), 1);
  camera.SetZoom(3);
  // Forgets the signals of the SetZoom calls, so that the list shows only what the change of
  // maximum causes.
  events->zooms.clear();
  camera.SetMaxZoom(2);
  EXPECT_EQ(camera.Zoom(), 2);
  EXPECT_EQ(events->zooms, std::vector<float>{2});
  camera.SetMaxZoom(3);  // raising it leaves the zoom alone
  EXPECT_EQ(events->zooms, std::vector<float>{2});
}

TEST_F(CameraTest, ButtonZoomIsConsumedSmoothlyAndDroppedAtTheLimits) {
  camera.OffsetZoom(1);
  camera.Update(0.12F);  // 0.6 consumed, 0.4 pending
  EXPECT_NEAR(camera.Zoom(), 1.6F, 1e-5F);
  camera.OffsetZoom(1.2F);  // same sign: added
  // The 0.4 left over plus 1.2.
  EXPECT_NEAR(camera.PendingZoom(), 1.6F, 1e-5F);
  camera.OffsetZoom(-1);  // other sign: replaces
  // The request replaces what was pending; adding it would have left 0.6.
  EXPECT_FLOAT_EQ(camera.PendingZoom(), -1.0F);
  // Zero has no direction, so it neither adds to the pending zoom nor replaces it.
  camera.OffsetZoom(0);
  EXPECT_FLOAT_EQ(camera.PendingZoom(), -1.0F);
  // Twenty frames are 0.33 s, more than the 0.2 s that the whole request needs. Going from 1.6 to
  // 1 uses 0.6 of it, and the rest must not linger and eat into a later zoom in.
  for (int i = 0; i < 20; ++i) camera.Update(1.0F / 60);
  EXPECT_NEAR(camera.Zoom(), 1.0F, 1e-5F);  // reached 1 with 0.4 still asked: dropped
  EXPECT_EQ(camera.PendingZoom(), 0);

  // A zoom of 1 takes 0.2 s at the default speed.
  camera.OffsetZoom(1);
  // Eleven frames use up about 0.917 of the 1 requested; the twelfth takes the remainder.
  for (int i = 0; i < 11; ++i) camera.Update(1.0F / 60);
  EXPECT_GT(camera.PendingZoom(), 0);
  camera.Update(1.0F / 60);
  EXPECT_NEAR(camera.Zoom(), 2.0F, 1e-5F);
  EXPECT_NEAR(camera.PendingZoom(), 0, 1e-6F);
  EXPECT_TRUE(events->applied.empty());  // buttons are not pinches
}

TEST_F(CameraTest, APinchDropsThePendingButtonZoomAndReportsOnlyRealChanges) {
  camera.OffsetZoom(2);
  camera.ZoomDelta(0.5F);
  EXPECT_EQ(camera.PendingZoom(), 0);
  EXPECT_FLOAT_EQ(camera.Zoom(), 1.5F);
  // Asks for -3 but only 0.5 is left above the minimum, so -0.5 is reported.
  camera.ZoomDelta(-3);
  EXPECT_EQ(camera.Zoom(), 1);
  camera.ZoomDelta(-1);  // already at the limit
  EXPECT_EQ(events->applied, (std::vector<float>{0.5F, -0.5F}));
}

TEST_F(CameraTest, BlocksCountAndStopZoomingButNotPanning) {
  // Were this counted, the next RequestBlock would only bring the count back to zero and not
  // block.
  camera.RequestUnblock();  // without a block: ignored
  EXPECT_FALSE(camera.IsBlocked());
  camera.RequestBlock();
  camera.RequestBlock();
  // One of two blocks is still held, so the camera stays blocked, and no signal is sent until the
  // last one is released.
  camera.RequestUnblock();
  EXPECT_TRUE(camera.IsBlocked());
  EXPECT_EQ(events->blocks, std::vector<bool>{true});

  // Both kinds of zoom request are dropped while blocked, not kept for later.
  camera.ZoomDelta(1);
  camera.OffsetZoom(1);
  EXPECT_EQ(camera.Zoom(), 1);
  EXPECT_EQ(camera.PendingZoom(), 0);
  camera.RequestUnblock();
  // This request comes before the block, so it is already pending when the block starts and must
  // wait unconsumed.
  camera.OffsetZoom(1);
  camera.RequestBlock();
  camera.Update(0.1F);  // the smooth zoom pauses
  EXPECT_EQ(camera.Zoom(), 1);
  // Setting the zoom directly still works under a block, as the centring needs. It also makes room
  // for the pan below, which at zoom 1 would be clamped to nothing.
  camera.SetZoom(2);
  camera.MoveDeltaScreenSpace({0, 100});
  EXPECT_GT(camera.PositionOffset().y, 0);
  EXPECT_EQ(events->blocks, (std::vector<bool>{true, false, true}));
}

}  // namespace
