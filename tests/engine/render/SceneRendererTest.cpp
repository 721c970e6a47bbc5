/*
 * Steps a real engine on a fake machine and inspects the draw list that reaches its render device.
 * Nodes with cameras, renderers, lights or canvases are created, a frame is stepped, and the
 * recorded list shows which passes and batches came out. An unchanged frame is not drawn and
 * leaves the recorded list as it was, so some tests look at the draw statistics instead. Ray hits
 * on colliders are checked through the same scene.
 */
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Plays clock, display and render device in one object, with a fixed 100 by 200 screen and a time
// that moves only when a test changes it.
struct FakeMachine : Clock, Display, RenderDevice {
  double Seconds() const override { return seconds; }
  WallTime Now() const override { return {}; }
  glm::ivec2 Size() const override { return {100, 200}; }
  float Dpi() const override { return 0; }
  PixelRect SafeArea() const override { return {{0, 0}, Size()}; }
  bool Visible() const override { return true; }
  std::uint32_t Draw(const DrawList& list) override {
    // Copied, because the test reads the list after the step that built it is over. A skipped
    // frame does not get here.
    last = list;
    return list.DrawCallCount();
  }
  double seconds = 0;
  DrawList last;
};

class SceneRendererTest : public testing::Test {
 protected:
  // The engine is given pointers to the machine. The machine is declared before it, so it is built
  // first and destroyed last.
  SceneRendererTest() : engine(Device{.clock = &machine, .display = &machine, .render = &machine}) {
    SceneRenderer::Install(engine);
  }
  // Moves the clock before the step, so the engine sees 1/60 second pass.
  void Frame() {
    machine.seconds += 1.0 / 60;
    engine.Step();
  }
  static std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
  }
  // Every square gets its own mesh and material, so a test can change one without touching the
  // others. The returned renderer belongs to its node.
  static MeshRenderer* AddSquare(const std::string& name, int layer, int order = 0) {
    Node* node = Node::Create(name);
    node->SetLayer(layer);
    auto* renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMesh(Square());
    renderer->SetMaterial(std::make_shared<Material>(Material{.shader = std::string(shaders::UnlitColor)}));
    renderer->SetSortOrder(order);
    return renderer;
  }
  static Camera* AddCamera(const std::string& name, float depth, std::uint32_t mask) {
    Node* node = Node::Create(name);
    // Ten units in front of the squares at z = 0; an unrotated camera looks down the negative z
    // axis.
    node->SetLocalPosition({0, 0, 10});
    auto* camera = node->AddComponent<Camera>();
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    return camera;
  }

  FakeMachine machine;
  Engine engine;
};

// Writes the node's name with each notification. The log is held by reference and must outlive
// every frame that still notifies.
class Recorder : public Component {
 public:
  void Before() { events.push_back(GetNode().Name() + " before"); }
  void After() { events.push_back(GetNode().Name() + " after"); }
  std::vector<std::string>& events;
  explicit Recorder(std::vector<std::string>& log) : events(log) {}
};

TEST_F(SceneRendererTest, CamerasDrawTheirLayersByDepthBetweenTheirNotifications) {
  const int scene = LayerNamed("Scene");
  // Added with the higher sort order first, so creation order alone would give the wrong result.
  AddSquare("Board", 0, 1);
  AddSquare("Back", 0, -1);
  AddSquare("Diorama", scene);
  // Created before the menu camera but with the higher depth, so the passes must follow depth and
  // not creation.
  Camera* diorama = AddCamera("DioramaCamera", 1, LayerBit(scene));
  Camera* menu = AddCamera("MenuCamera", 0, LayerBit(0));
  std::vector<std::string> events;
  auto* recorder = diorama->GetNode().AddComponent<Recorder>(events);
  diorama->BeforeDraw.Connect(recorder, &Recorder::Before);
  diorama->AfterDraw.Connect(recorder, &Recorder::After);
  // With no background its pass does not clear, which keeps the menu's picture beneath it.
  diorama->SetBackground(std::nullopt);
  Frame();

  ASSERT_EQ(machine.last.passes.size(), 2U);
  EXPECT_EQ(machine.last.size, glm::ivec2(100, 200));
  // Refers into the recorded list, so it holds only until the next drawn frame replaces that.
  const auto& first = machine.last.passes[0];
  ASSERT_EQ(first.batches.size(), 2U);
  EXPECT_EQ(first.batches[0].sortOrder, -1) << "lower orders first";
  EXPECT_EQ(machine.last.passes[1].batches.size(), 1U);
  EXPECT_FALSE(machine.last.passes[1].clearColor) << "the diorama draws over the menu";
  EXPECT_EQ(events, (std::vector<std::string>{"DioramaCamera before", "DioramaCamera after"}));
  EXPECT_EQ(Camera::Main(), menu);

  Frame();
  EXPECT_EQ(machine.Stats().framesDrawn, 1U) << "an unchanged frame is not drawn";
  // Nothing in the scene changes but the camera's place; that alone must make the lists differ.
  menu->GetNode().SetLocalPosition({1, 0, 10});
  Frame();
  EXPECT_EQ(machine.Stats().framesDrawn, 2U);
  diorama->SetEnabled(false);
  Frame();
  EXPECT_EQ(machine.last.passes.size(), 1U);

  // A canvas between the two cameras' depths draws after the menu and before the diorama.
  diorama->SetEnabled(true);
  Node* canvas = Node::Create("Canvas");
  // A depth of 0.5 falls between the cameras at 0 and 1, so the canvas becomes the middle pass.
  canvas->AddComponent<ui::Canvas>()->SetDepth(0.5F);
  ui::kit::Fill(*canvas, "Sky").GetNode().AddComponent<ui::Image>();
  Frame();
  ASSERT_EQ(machine.last.passes.size(), 3U);
  // The menu still has its two squares and the diorama its one: the canvas content went into
  // neither pass.
  EXPECT_EQ(machine.last.passes[0].batches.size(), 2U);
  EXPECT_EQ(machine.last.passes[2].batches.size(), 1U);
  EXPECT_FALSE(machine.last.passes[1].batches.empty()) << "the canvas";
}

TEST_F(SceneRendererTest, ATapOnTheViewportFindsTheColliderOnTheLayer) {
  const int scene = LayerNamed("Scene");
  Camera* camera = AddCamera("Camera", 0, ~0U);
  camera->Settings().projection = Projection::Perspective;
  auto* target = AddSquare("Element", scene);
  target->GetNode().AddComponent<MeshCollider>();
  auto* other = AddSquare("Decoration", 0);
  // Nearer to the camera than the target and in the ray's way, so only the layer mask can keep it
  // from being hit.
  other->GetNode().SetLocalPosition({0, 0, 2});
  other->GetNode().AddComponent<MeshCollider>();
  Frame();
  const Ray ray = camera->ViewportPointToRay({0.5F, 0.5F});
  const auto hit = RaycastColliders(ray, 1000, LayerBit(scene));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetNode(), &target->GetNode());
  // The ray starts on the near plane, 0.3 in front of the camera, so the square 10 units away is
  // hit at 9.7.
  EXPECT_NEAR(hit->hit.distance, 10 - 0.3F, 1e-3F) << "from the near plane";
  // Aims close to a corner of the viewport, well beside the small square in the middle.
  EXPECT_FALSE(RaycastColliders(camera->ViewportPointToRay({0.01F, 0.99F}), 1000, LayerBit(scene)));
  EXPECT_FALSE(RaycastColliders(ray, 5, LayerBit(scene))) << "beyond reach";
}

TEST_F(SceneRendererTest, LightsSpritesAndParticlesReachThePass) {
  AddCamera("Camera", 0, ~0U);
  Node* sun = Node::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->SetColor({1, 0.5F, 0.25F});
  // Colour and intensity reach the pass multiplied: (1, 0.5, 0.25) times 2 is (2, 1, 0.5).
  light->SetIntensity(2);
  Node* sprite = Node::Create("Sprite");
  sprite->AddComponent<SpriteRenderer>()->SetSize({2, 1});
  Node* sparks = Node::Create("Sparks");
  auto* particles = sparks->AddComponent<ParticleSystem>();
  // No steady rate and a lifetime of ten seconds keep the count at the burst's 5 over the few
  // frames played, hence 20 corners.
  particles->Simulation().SetSettings({.rate = 0, .burst = 5, .lifetime = 10});
  Frame();
  Frame();  // started on the first frame, drawn from then on
  const auto& pass = machine.last.passes.at(0);
  EXPECT_EQ(pass.lighting.color, glm::vec3(2, 1, 0.5F));
  // An unrotated light shines down the negative z axis.
  EXPECT_EQ(pass.lighting.direction, glm::vec3(0, 0, -1));
  ASSERT_EQ(pass.batches.size(), 2U);
  EXPECT_EQ(pass.batches[0].material.shader, shaders::Sprite);
  EXPECT_EQ(pass.batches[1].mesh->VertexCount(), 20U);
  // Stopping removes the living particles too, so the batch is gone on the next frame and the
  // sprite's remains.
  particles->Stop();
  Frame();
  EXPECT_EQ(machine.last.passes.at(0).batches.size(), 1U) << "no particles, no batch";
}

}  // namespace
}  // namespace engine
