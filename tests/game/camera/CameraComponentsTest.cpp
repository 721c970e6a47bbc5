/*
 * Runs the camera controller and the centring animator as components on one node, stepped by whole
 * engine frames. An opened segment travels over the event bus to the animator, which blocks the
 * controller, moves it to the segment and releases it. The tests follow the effect on the
 * controller, the node's position, the engine camera on the same node and the tasks that wait for
 * the end. They also destroy components midway to check that blocks, waits, subscriptions and the
 * container entry go with them.
 */
#include "core/Director.h"
#include "gameplay/camera/GameplayCameraAnimator.h"
#include "gameplay/camera/GameplayCameraController.h"

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/events/EventBus.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/services/ServiceContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

class CameraComponents : public enginetest::EngineTest {
 protected:
  CameraComponents() {
    // Director gets the bus and the container before the components are added, because the
    // controller must turn up in this container and the animator must listen on this bus.
    Director::SetEventBus(bus);
    Director::SetContainer(container);
    node = engine::Node::Create("Camera");
    node->SetLocalPosition({0, 0, 10});  // looking down -z at the board
    view = node->AddComponent<engine::Camera>();
    camera = node->AddComponent<GameplayCameraController>();
    animator = node->AddComponent<GameplayCameraAnimator>();
    camera->SetMaxZoom(4);
  }
  ~CameraComponents() override {
    // The run ends while Director still holds the bus and the container. It cannot be left to the
    // base class, whose destructor runs after this fixture's members are gone.
    EndRun();
    Director::Reset();
  }

  // The pair is a centre and a size, not two corners: a segment opened at {0.25, 0.5} must give
  // the camera that offset.
  void OpenSegment(glm::vec3 center, glm::vec3 size) { bus->Publish(PuzzleSegmentOpenedEvent{0, {center, size}}); }

  std::shared_ptr<Quarnel::Foundation::EventBus> bus = std::make_shared<Quarnel::Foundation::EventBus>();
  std::shared_ptr<Quarnel::Foundation::ServiceContainer> container =
      std::make_shared<Quarnel::Foundation::ServiceContainer>();
  // These pointers are not cleared by Destroy. After destroying the node, a test may look only at
  // the container, the bus and its waiting tasks.
  engine::Node* node = nullptr;
  engine::Camera* view = nullptr;
  GameplayCameraController* camera = nullptr;
  GameplayCameraAnimator* animator = nullptr;
};

TEST_F(CameraComponents, AnOpenedSegmentIsCentredWhileTheCameraIsBlocked) {
  OpenSegment({0.25F, 0.5F, 0}, {0.5F, 0.5F, 0});
  EXPECT_TRUE(camera->IsBlocked());
  EXPECT_EQ(animator->State(), GameplayCameraAnimator::AnimationState::Centring);
  // Both waits begin while the block is on, so that they have something to wait for.
  auto waitUnblock = camera->WaitForUnblock({});
  auto waitCentring = animator->WaitCentringCompletion({});
  Frame(23);
  EXPECT_TRUE(camera->IsBlocked());
  EXPECT_FALSE(waitUnblock.IsDone());
  Frame();  // 0.4 s at 60 frames a second; the waits resume after the frame's updates
  EXPECT_FALSE(camera->IsBlocked());
  // The view is 2 units wide at zoom 1, so a segment 0.5 units long asks for 2 / 0.5 = 4, which is
  // also the maximum set by the fixture.
  EXPECT_EQ(camera->Zoom(), 4);
  EXPECT_EQ(camera->PositionOffset(), glm::vec2(0.25F, 0.5F));
  EXPECT_TRUE(waitUnblock.IsSucceeded());
  EXPECT_TRUE(waitCentring.IsSucceeded());
  // The node sits where the camera looks from, its depth kept.
  EXPECT_EQ(node->LocalPosition(), glm::vec3(camera->Camera().Position(), 10));
}

// The engine camera on the node, driven late in the frame, shows each level point at the pixel the
// controller's own conversions give.
TEST_F(CameraComponents, TheEngineCameraAgreesWithTheConversions) {
  // The rectangle's centre is at y = 1050 while the screen's is at 1080, so the two conversions
  // agree only if the engine camera takes the 30 pixel shift into account.
  camera->SetScreenSpaceBounds({{0, 200, 0}, {1080, 1900, 0}});
  camera->SetZoom(2.5F);
  // Set after the zoom, because the room for panning grows with it and an offset is clamped when
  // it is set.
  camera->SetPositionOffset({0.3F, -0.2F});
  Frame();
  EXPECT_EQ(view->Settings().orthographicSize, camera->OrthographicSize());
  const engine::CameraView engineView(view->Settings(), node->WorldMatrix(), {1080, 2160});
  for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.7F, -0.6F), glm::vec2(-1, 1)}) {
    const glm::vec3 screen = engineView.WorldToScreen({p, 0});
    const glm::vec2 expected = camera->WorldToScreenPoint(p);
    EXPECT_NEAR(screen.x, expected.x, 0.01F);
    EXPECT_NEAR(screen.y, expected.y, 0.01F);
  }
}

struct ZoomEvents : engine::Object {
  std::vector<float> deltas;
  void OnZoom(const PuzzleZoomAppliedEvent& e) { deltas.push_back(e.delta); }
};

TEST_F(CameraComponents, ItIsFoundInTheContainerAndReportsPinchZoomsOnTheBus) {
  // The interface and the concrete type must both lead to the one component.
  EXPECT_EQ(container->GetService<IGameplayCameraController>().get(), camera);
  EXPECT_EQ(container->GetService<GameplayCameraController>().get(), camera);
  auto events = std::make_shared<ZoomEvents>();
  Quarnel::Foundation::EventBusExtension::SubscribeExact(*bus, events.get(), &ZoomEvents::OnZoom);
  camera->ZoomDelta(0.5F);
  // From 1.5 the zoom can fall only to 1, so the event carries the applied -0.5 and not the
  // requested -2.
  camera->ZoomDelta(-2);
  camera->ZoomDelta(-1);  // at the limit: no change, nothing published
  EXPECT_EQ(events->deltas, (std::vector<float>{0.5F, -0.5F}));
  engine::Destroy(node);
  Frame();
  EXPECT_EQ(container->GetService<IGameplayCameraController>(), nullptr);
}

TEST_F(CameraComponents, TheButtonZoomRunsOnScaledFrameTime) {
  // A button zoom of 1 takes 0.2 s at the default speed, so without the time scale 12 frames would
  // reach zoom 2.
  camera->OffsetZoom(1);
  GetEngine().GetTime().SetTimeScale(0.5F);
  Frame(12);  // 0.1 s of scaled time: half the zoom
  EXPECT_NEAR(camera->Zoom(), 1.5F, 1e-4F);
  EXPECT_FLOAT_EQ(camera->Settings().orthographicSize, camera->OrthographicSize());
}

TEST_F(CameraComponents, WaitsEndWithTheirTokenOrTheCamerasLife) {
  camera->RequestBlock();
  engine::CancellationTokenSource source;
  auto byToken = camera->WaitForUnblock(source.Token());
  // With an empty token and a block that is never released, this wait can end only through the
  // destruction of the camera.
  auto byLife = camera->WaitForUnblock({});
  Frame(3);
  EXPECT_FALSE(byToken.IsDone());
  source.Cancel();
  Frame();
  EXPECT_TRUE(byToken.IsSucceeded());  // ends normally, also when cancelled
  engine::Destroy(node);
  Frame(2);
  EXPECT_TRUE(byLife.IsSucceeded());
}

TEST_F(CameraComponents, AnAnimatorDestroyedMidCentringReleasesTheBlockAndStopsListening) {
  OpenSegment({0, 0, 0}, {1, 1, 0});
  engine::Destroy(animator);
  Frame();
  EXPECT_FALSE(camera->IsBlocked());
  // A second segment shows that the destroyed animator no longer reacts. The count below covers
  // the whole bus, so the controller must not hold a subscription either.
  OpenSegment({0, 0, 0}, {1, 1, 0});
  EXPECT_FALSE(camera->IsBlocked());
  EXPECT_EQ(bus->SubscriberCount(), 0U);
}

}  // namespace
