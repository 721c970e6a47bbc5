// A scene with text, a tween, particles, a lit mesh, the picture's fill and a dotted line, drawn by the
// scene renderer on the simulated device and read back through the real renderer.
#include "RendererFixture.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/simulated/SimulatedDevice.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace platform {
namespace {

using engine::Material;
using engine::Mesh;
using engine::Node;

constexpr glm::vec4 Night{0.10F, 0.11F, 0.29F, 1};
// The same colour as #FF7526 in the title's markup, so the pixel check can look for those letters.
constexpr glm::vec4 Accent{1, 0x75 / 255.0F, 0x26 / 255.0F, 1};

std::shared_ptr<Mesh> Octahedron() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
  mesh->SetColors(std::vector<glm::vec4>(6, glm::vec4(0.55F, 0.75F, 1, 1)));
  // Eight faces over six shared corners, each wound counter-clockwise as seen from outside.
  mesh->SetIndices({0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5});
  mesh->MakeFlatShaded();
  return mesh;
}

// Four triangles of the picture: two filled, one half way, one empty.
std::shared_ptr<Mesh> Picture() {
  auto mesh = std::make_shared<Mesh>();
  // Corners on shared edges are repeated, because each triangle carries its own colour and fill
  // values.
  mesh->SetPositions({{-2, -3, 0},
                      {0, -3, 0},
                      {-2, -1, 0},
                      {0, -3, 0},
                      {0, -1, 0},
                      {-2, -1, 0},
                      {0, -3, 0},
                      {2, -3, 0},
                      {0, -1, 0},
                      {2, -3, 0},
                      {2, -1, 0},
                      {0, -1, 0}});
  const glm::vec4 a{0.95F, 0.45F, 0.30F, 1};
  const glm::vec4 b{0.98F, 0.78F, 0.35F, 1};
  mesh->SetColors({a, a, a, b, b, b, a, a, a, b, b, b});
  // The first two numbers place the corner in its square and the third is its fill: 1 throughout
  // for the first two triangles, 1 at one corner and 0 at the others for the third, -1 throughout
  // for the last.
  mesh->SetUv0({{0, 0, 1, 0},
                {1, 0, 1, 0},
                {0, 1, 1, 0},
                {1, 0, 1, 0},
                {1, 1, 1, 0},
                {0, 1, 1, 0},
                {0, 0, 1, 0},
                {1, 0, 0, 0},
                {0, 1, 0, 0},
                {1, 0, -1, 0},
                {1, 1, -1, 0},
                {0, 1, -1, 0}});
  std::vector<std::uint16_t> indices(12);
  for (std::uint16_t i = 0; i < 12; ++i) indices[i] = i;
  mesh->SetIndices(indices);
  return mesh;
}

std::shared_ptr<Mesh> LineQuad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions({{-0.5F, -0.5F, 0}, {-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}});
  // The first coordinate runs from 0 to 1 along x, so dots are spaced along the line's length
  // however the node is scaled.
  mesh->SetUv0({{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

template <class T>
T* Renderer(const char* name, std::shared_ptr<Mesh> mesh, Material material, glm::vec3 position) {
  Node* node = Node::Create(name);
  node->SetLocalPosition(position);
  auto* renderer = node->AddComponent<T>();
  renderer->SetMesh(std::move(mesh));
  // Each call wraps its own copy of the material, so a later change to one renderer's material
  // does not reach another's.
  renderer->SetMaterial(std::make_shared<Material>(std::move(material)));
  return renderer;
}

// Builds the scene and runs it for half a second of frames.
void RunScene(engine::Device device, engine::FontLibrary& fonts, double* clock) {
  // The engine lives only as long as this call. Callers take their picture after it has gone, from
  // what the device or window kept of the last frame.
  engine::Engine engine(device);
  engine::SceneRenderer::Install(engine);
  engine::SetFonts(&fonts);

  Node* cameraNode = Node::Create("Camera");
  cameraNode->SetLocalPosition({0, 0, 10});
  cameraNode->AddComponent<engine::Camera>()->SetBackground(Night);
  Node* sun = Node::Create("Sun");
  sun->SetLocalEulerAngles({-35, -30, 0});
  sun->AddComponent<engine::Light>()->SetAmbient(glm::vec3(0.25F));

  // The gem is solid, so it writes depth and tests against it to let its near faces hide the far
  // ones.
  Material lit{.shader = std::string(engine::shaders::Lit),
               .state = {.blend = engine::BlendMode::Opaque, .depthTest = true, .depthWrite = true}};
  auto* gem = Renderer<engine::MeshRenderer>("Gem", Octahedron(), lit, {0, 1.2F, 0});
  gem->GetNode().SetLocalScale(glm::vec3(1.3F));
  // The turn takes one second and the scene runs for half of one, so the picture catches the gem
  // in mid-turn.
  engine::tween::RotateEuler(gem->GetNode(), {25, 160, 0}, 1.0F);

  Material fill{.shader = "Quarnel/Pellion/Puzzle/FillTriangle"};
  fill.parameters.Set("_GradientWidth", 0.5F);
  Renderer<engine::MeshRenderer>("Picture", Picture(), fill, {0, 0, 0});

  auto* line =
      Renderer<engine::MeshRenderer>("Line", LineQuad(), {.shader = "Quarnel/Pellion/Puzzle/Line"}, {0, -3.6F, 0});
  line->GetNode().SetLocalScale({4, 0.06F, 1});
  line->Block().Set("_Color", glm::vec4(0.85F, 0.88F, 1, 1));
  // The line is 4 units long, 432 pixels, so 12 dots repeat every 36 pixels: 18 of dot, then 18 of
  // gap.
  line->Block().Set("_DotsScale", 12.0F);

  Node* sparks = Node::Create("Sparks");
  sparks->SetLocalPosition({0, 1.2F, 0});
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  // A life of 5 seconds outlasts the half-second run, so no spark reaches its end before the
  // picture is taken.
  particles->Simulation().SetSettings({.rate = 0,
                                       .burst = 60,
                                       .lifetime = 5,
                                       .speed = 1.6F,
                                       .startSize = 0.18F,
                                       .endSize = 0.05F,
                                       .startColor = Accent,
                                       .endColor = {1, 1, 1, 0.2F}});

  Node* title = Node::Create("Title");
  title->SetLocalPosition({0, 3.6F, 0});
  auto* text = title->AddComponent<engine::TextRenderer>();
  text->SetText("Glint<color=#FF7526>ora</color>\n<size=0.3>join the <link=stars>stars</link></size>");
  text->SetBox({4.5F, 1.6F});
  text->Style() = {.font = "Bold",
                   .size = 0.7F,
                   .horizontal = engine::HorizontalAlign::Center,
                   .vertical = engine::VerticalAlign::Middle};

  // Thirty steps of 1/60 make half a second. The clock moves before each step, and the engine sees
  // it only if the device's clock reads this same variable, which the caller must arrange.
  for (int i = 0; i < 30; ++i) {
    *clock += 1.0 / 60;
    engine.Step();
  }
  EXPECT_EQ(text->Layout().lines.size(), 2U);
}

void ExpectTheSceneLooksRight(const engine::Image& image) {
  // A failed ASSERT leaves only this helper, which spares the pixel reads below; the calling test
  // carries on.
  ASSERT_EQ(image.size, glm::ivec2(540, 1080));
  const auto near = [](glm::u8vec4 pixel, glm::vec4 color) {
    // Each channel, alpha included, must be less than 6 steps of 255 from the colour, which leaves
    // room for rounding.
    return glm::all(glm::lessThan(glm::abs(glm::vec4(pixel) - color * 255.0F), glm::vec4(6)));
  };
  // Pixels from the top left; the screen is 10 units high, 108 pixels to the unit, centred.
  const auto at = [&](float x, float y) {
    // The point (-1.5, -2.5) becomes pixel (108, 810): 270 - 162 across and 540 + 270 down.
    return image.At(static_cast<int>(270 + x * 108), static_cast<int>(540 - y * 108));
  };
  EXPECT_TRUE(near(at(4.5F, -4.5F), Night)) << "background";
  EXPECT_TRUE(near(at(-1.5F, -2.5F), {0.95F, 0.45F, 0.30F, 1})) << "a filled triangle";
  EXPECT_TRUE(near(at(1.7F, -1.3F), Night)) << "the empty triangle shows the sky";
  // The band surrounds the right half of the title, whose centre at y 3.6 is about pixel row 151.
  // The sparks start in the same colour, but at speed 1.6 for half a second from y 1.2 they reach
  // about y 2, near row 324, well below it.
  int accent = 0;
  for (int y = 100; y < 220; ++y) {
    for (int x = 270; x < 520; ++x) accent += near(image.At(x, y), Accent) ? 1 : 0;
  }
  EXPECT_GT(accent, 200) << "the accent letters of the title";
  EXPECT_NE(at(0, 1.9F), at(0.6F, 1.0F)) << "the lit faces differ";
}

TEST(TestScene, LooksRightFromTheDriverAndInTheWindow) {
  const auto share = testing_render::ShareDir();
  engine::FontLibrary fonts(share / "fonts");

  SimulatedDevice device({540, 1080}, share / "shaders");
  // Real time, used only for the timing printed below; the scene itself runs on the simulated
  // clock.
  const auto started = std::chrono::steady_clock::now();
  double simulatedClock = 0;
  auto bundle = device.Bundle();
  // Reads its time through a pointer, so one clock can serve both runs, and its wall time never
  // changes.
  struct : engine::Clock {
    double Seconds() const override { return *seconds; }
    engine::WallTime Now() const override { return {}; }
    double* seconds = nullptr;
  } clock;
  clock.seconds = &simulatedClock;
  // Replaces the device's own clock in the bundle, so that RunScene decides when time passes.
  bundle.clock = &clock;
  RunScene(bundle, fonts, &simulatedClock);
  const auto shot = device.Capture();
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cerr << "test scene: " << device.Stats().framesDrawn << " lists drawn, " << device.Stats().drawCalls
            << " draw calls, " << seconds << " s for the frames and one picture\n";
  // Written before the checks, so a failing run still leaves its picture in the working directory.
  engine::WritePng(shot, "test-scene.png");
  ExpectTheSceneLooksRight(shot);

  // The same scene in the game's window (SDL's offscreen driver unless SDL_VIDEODRIVER names another).
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  DesktopWindow window({.size = {540, 1080}, .shaderRoot = share / "shaders"});
  double windowClock = 0;
  // Starts again from zero, so the window's run passes through the same 30 times as the device's
  // and the two pictures can be compared.
  clock.seconds = &windowClock;
  RunScene({.clock = &clock, .input = &window, .display = &window, .render = &window}, fonts, &windowClock);
  const auto seen = window.Screenshot();
  engine::WritePng(seen, "test-scene-window.png");
  ExpectTheSceneLooksRight(seen);
  // The loop below indexes both pictures by the length of the first, so a difference in size must
  // stop the test here.
  ASSERT_EQ(seen.rgba.size(), shot.rgba.size());
  std::size_t differ = 0;
  // Counts channels rather than pixels. The bytes are widened to int before the subtraction, so 3
  // - 5 gives -2 and does not wrap; a difference of up to 2 is let pass.
  for (std::size_t i = 0; i < shot.rgba.size(); ++i) differ += std::abs(shot.rgba[i] - seen.rgba[i]) > 2 ? 1 : 0;
  // 540 x 1080 x 4 is 2,332,800 channels, so fewer than 2,332 may differ.
  EXPECT_LT(differ, shot.rgba.size() / 1000) << "the window shows what the driver's picture shows";
}

}  // namespace
}  // namespace platform
