// Loading the dioramas' scenes by descriptor, and the orbit camera that looks at them.
#include "core/Director.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/Raycast.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneDiorama.h"
#include "scenes/SceneDioramaCameraController.h"
#include "scenes/SceneDioramaLoader.h"

#include "engine/EngineFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;
using namespace Quarnel::Pellion::Scenes;
using State = SceneDioramaLoader::State;

// Members are destroyed in reverse order of declaration, so the loader goes before the
// descriptors, and both go before the engine held by the base class.
class SceneDioramaLoaderTest : public enginetest::EngineTest {
 protected:
  SceneDioramaLoaderTest() {
    for (const char* id : {"A", "B"}) {
      auto descriptor = std::make_shared<SceneDioramaDescriptor>();
      descriptor->id = id;
      descriptor->sceneRef = std::string("Diorama ") + id;
      // The builder captures nothing, so A and B get the same nodes and differ only in the name
      // they are registered under. The diorama is given the controller and the controller its
      // camera, which is the path a test takes to the camera.
      Scenes().Register(descriptor->sceneRef, [](engine::Scene& /*scene*/) {
        engine::Node* root = engine::Node::Create("Diorama");
        auto* diorama = root->AddComponent<SceneDiorama>();
        engine::Node* eye = engine::Node::Create("Camera", root);
        auto* controller = eye->AddComponent<SceneDioramaCameraController>();
        controller->targetCamera = eye->AddComponent<engine::Camera>();
        diorama->cameraController = controller;
      });
      descriptors.push_back(descriptor);
    }
  }
  ~SceneDioramaLoaderTest() override { Director::Reset(); }

  // Frames until no load of the loader is under way.
  void Settle(int frames = 6) { Frame(frames); }
  // Asks the engine's scene list and not the loader, so a scene left behind still counts after the
  // loader reports Unloaded.
  int LoadedScenes() const {
    int count = 0;
    for (auto* scene : engine_->Scenes().Scenes()) count += scene->IsLoaded() ? 1 : 0;
    return count;
  }

  std::vector<std::shared_ptr<SceneDioramaDescriptor>> descriptors;
  SceneDioramaLoader loader;
};

TEST_F(SceneDioramaLoaderTest, ALoadHandsOverTheInactiveDioramaBoundToItsDescriptorDrawingAboveTheMenu) {
  auto load = loader.LoadAsync(descriptors[0], {});
  EXPECT_EQ(loader.GetState(descriptors[0]), State::Loading);
  Settle();
  EXPECT_TRUE(load.IsSucceeded());
  EXPECT_TRUE(loader.IsLoaded(descriptors[0]));
  SceneDiorama* diorama = nullptr;
  ASSERT_TRUE(loader.TryGetSceneDiorama(descriptors[0], diorama));
  EXPECT_FALSE(diorama->GetNode().ActiveSelf());
  EXPECT_EQ(diorama->Descriptor(), descriptors[0]);
  EXPECT_EQ(diorama->CameraController()->Camera()->Depth(), 1);
  // A loaded scene is not loaded again.
  auto again = loader.LoadAsync(descriptors[0], {});
  EXPECT_TRUE(again.IsSucceeded());
  EXPECT_EQ(LoadedScenes(), 1);

  loader.Unload(descriptors[0]);
  Settle();
  EXPECT_EQ(loader.GetState(descriptors[0]), State::Unloaded);
  EXPECT_EQ(LoadedScenes(), 0);
}

TEST_F(SceneDioramaLoaderTest, ALoadCancelledMidWayIsUnloadedAndForgotten) {
  engine::CancellationTokenSource source;
  auto load = loader.LoadAsync(descriptors[0], source.Token());
  source.Cancel();
  Settle();
  // A cancelled load ends as succeeded and does not throw, so a caller has to ask the loader
  // whether the scene is there.
  EXPECT_TRUE(load.IsSucceeded());
  EXPECT_EQ(loader.GetState(descriptors[0]), State::Unloaded);
  EXPECT_EQ(LoadedScenes(), 0);
}

TEST_F(SceneDioramaLoaderTest, AFailedLoadStaysFailedUntilUnloaded) {
  // The scene was registered as "Diorama B", so the changed reference finds nothing. Each test
  // builds its own descriptors, so the change stays within this one.
  descriptors[1]->sceneRef = "No such scene";
  auto load = loader.LoadAsync(descriptors[1], {});
  Settle();
  // Takes away the errors of the first load, so that the later check for no errors sees only what
  // the second call logs.
  testkit::TakeErrors();
  EXPECT_EQ(loader.GetState(descriptors[1]), State::Failed);
  EXPECT_FALSE(loader.IsLoaded(descriptors[1]));
  SceneDiorama* diorama = nullptr;
  EXPECT_FALSE(loader.TryGetSceneDiorama(descriptors[1], diorama));
  // The failed handle is reused: it fails again at once, without a new load.
  auto again = loader.LoadAsync(descriptors[1], {});
  Settle();
  EXPECT_EQ(loader.GetState(descriptors[1]), State::Failed);
  EXPECT_TRUE(testkit::TakeErrors().empty());
  engine::CancellationTokenSource source;
  // Waiting on a failed scene neither faults nor ends when the failure is already known. It stays
  // pending through the frames and ends, again as succeeded, once its token is cancelled, so a
  // caller needs a token it can cancel.
  auto wait = loader.WaitLoaded(descriptors[1], source.Token());
  Settle();
  EXPECT_FALSE(wait.IsDone());
  source.Cancel();
  Settle(1);
  EXPECT_TRUE(wait.IsSucceeded());
}

TEST_F(SceneDioramaLoaderTest, ChoosingBThenAThenBQuicklyLeavesBLoaded) {
  // What the scenes tab does on each pick: cancel the last pick's load, unload its scene, load the new one.
  auto pick = [this](int index, std::unique_ptr<engine::CancellationTokenSource>& source, int previous) {
    // The old source has to be cancelled before make_unique replaces it, because afterwards
    // nothing here can tell its load to stop.
    if (source) source->Cancel();
    if (previous >= 0) loader.Unload(descriptors[static_cast<std::size_t>(previous)]);
    source = std::make_unique<engine::CancellationTokenSource>();
    return loader.LoadAsync(descriptors[static_cast<std::size_t>(index)], source->Token());
  };
  std::unique_ptr<engine::CancellationTokenSource> source;
  // No frame runs between the three picks. B starts loading, is cancelled and unloaded for A, then
  // A is cancelled and unloaded for B. The second load of B begins before the first has had a
  // frame to wind down, and that winding down must not take the new scene away.
  auto first = pick(1, source, -1);
  auto second = pick(0, source, 1);
  auto third = pick(1, source, 0);
  Settle();
  EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded() && third.IsSucceeded());
  EXPECT_TRUE(loader.IsLoaded(descriptors[1]));
  EXPECT_EQ(loader.GetState(descriptors[0]), State::Unloaded);
  EXPECT_EQ(LoadedScenes(), 1);
  SceneDiorama* diorama = nullptr;
  EXPECT_TRUE(loader.TryGetSceneDiorama(descriptors[1], diorama));
}

TEST_F(SceneDioramaLoaderTest, DisposingUnloadsEverything) {
  auto a = loader.LoadAsync(descriptors[0], {});
  auto b = loader.LoadAsync(descriptors[1], {});
  Settle();
  EXPECT_EQ(LoadedScenes(), 2);
  loader.Dispose();
  Settle();
  EXPECT_EQ(LoadedScenes(), 0);
  EXPECT_EQ(loader.GetState(descriptors[0]), State::Unloaded);
}

class OrbitCameraTest : public enginetest::EngineTest {
 protected:
  OrbitCameraTest() {
    engine::Node* target = engine::Node::Create("Target");
    target->SetLocalPosition({0, 1, 0});
    engine::Node* eye = engine::Node::Create("Camera");
    // The node stays inactive until the controller has its camera and target, so both are set when
    // it is activated. The eye at (0, 4, 10) and the target at (0, 1, 0) give an orbit of radius
    // 10, 3 units above the target.
    eye->SetActive(false);
    eye->SetLocalPosition({0, 4, 10});
    camera = eye->AddComponent<engine::Camera>();
    camera->Settings().projection = engine::Projection::Perspective;
    controller = eye->AddComponent<SceneDioramaCameraController>();
    controller->targetCamera = camera;
    controller->lookAtTarget = target;
    eye->SetActive(true);
    Frame();
  }
  engine::Camera* camera = nullptr;
  SceneDioramaCameraController* controller = nullptr;
};

TEST_F(OrbitCameraTest, ItOrbitsTheTargetKeepingDistanceAndHeightAndFacesIt) {
  const glm::vec3 start = camera->GetNode().Position();
  EXPECT_FALSE(camera->Background().has_value());  // the menu shows through
  // The turn takes the eye from (0, 4, 10) to (10, 4, 0). Its distance to the target stays the
  // square root of 109, about 10.44.
  controller->Rotate(90);
  Frame();
  const glm::vec3 turned = camera->GetNode().Position();
  EXPECT_NEAR(glm::distance(turned, glm::vec3(0, 1, 0)), glm::distance(start, glm::vec3(0, 1, 0)), 1e-4);
  EXPECT_NEAR(turned.y, start.y, 1e-4);
  EXPECT_NEAR(turned.x, 10, 1e-4);  // a quarter turn to the right, seen from above
  const glm::vec3 towards = glm::normalize(glm::vec3(0, 1, 0) - turned);
  EXPECT_GT(glm::dot(camera->GetNode().Forward(), towards), 0.999F);
  // Turns add up, so 90 and 270 bring the eye back to its start. The position is read without a
  // frame in between, so Rotate has to move the camera within the call.
  controller->Rotate(270);
  EXPECT_NEAR(glm::distance(camera->GetNode().Position(), start), 0, 1e-4);
}

TEST_F(OrbitCameraTest, TapsHitOnlyTheSceneLayerWithinReach) {
  auto cube = std::make_shared<engine::Mesh>();
  cube->SetPositions({{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-1, 2, 0}});
  cube->SetIndices({0, 1, 2, 0, 2, 3});
  auto place = [&](const char* name, int layer, float z) {
    engine::Node* node = engine::Node::Create(name);
    node->SetLocalPosition({0, 0, z});
    node->SetLayer(layer);
    node->AddComponent<engine::MeshCollider>()->SetMesh(cube);
    return node;
  };
  place("Board", engine::LayerNamed("Board"), 5);
  engine::Node* element = place("Element", engine::LayerNamed("Scene"), 0);
  Frame();
  engine::PhysicsHit hit;
  // The middle of the screen looks at the target, through the board's quad and onto the element's.
  ASSERT_TRUE(controller->Raycast({0.5F, 0.5F}, hit));
  // The view ray drops 3 units over a depth of 10, so at z = 0 it is at height 1, the middle of
  // the element's quad.
  EXPECT_EQ(&hit.collider->GetNode(), element);
  element->SetLocalPosition({0, 0, -2000});
  EXPECT_FALSE(controller->Raycast({0.5F, 0.5F}, hit));
  // The same hit object still held the element from the first call, so a miss has to clear it.
  EXPECT_EQ(hit.collider, nullptr);
}

}  // namespace
