// A whole engine frame of a diorama half restored: three pieces idling in colour, the next one's glow
// breathing, two ghosts, the decor and the ground, lit, while the camera orbits; the draw list through
// the cameras is handed to a device that counts draw calls and rasterises nothing.
#include "authored/dioramas/Dioramas.h"
#include "core/Director.h"
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneDiorama.h"

#include "../../tests/game/scenes/ScenesFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Quarnel::Pellion;

class StepClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class CountingDevice : public engine::RenderDevice {
 protected:
  std::uint32_t Draw(const engine::DrawList& list) override { return list.DrawCallCount(); }
};

void BM_DioramaFrame(benchmark::State& state, const std::string& id) {
  StepClock clock;
  CountingDevice device;
  {
    engine::Engine engine(engine::Device{.clock = &clock, .render = &device});
    engine::SceneRenderer::Install(engine);
    scenestest::ScenesWorld world;
    world.Load();
    world.CompleteInScene(id, 3);
    Authored::Dioramas::RegisterDioramas();
    const auto step = [&clock, &engine] {
      clock.seconds += 1.0 / 60;
      engine.Step();
    };
    const auto load = world.Scene(id)->LoadScene();
    while (!load.IsDone()) step();
    auto* diorama = engine.Scenes().FindObjectOfType<Scenes::SceneDiorama>(true);
    diorama->Initialize(world.Scene(id));
    auto opening = diorama->Open({});
    while (!opening.IsDone()) step();
    for (auto _ : state) {
      diorama->CameraController()->Rotate(0.5F);
      step();
    }
    state.counters["drawCalls"] = device.Stats().drawCalls;
    state.counters["framesDrawn"] = static_cast<double>(device.Stats().framesDrawn);
  }
  Director::Reset();
}
BENCHMARK_CAPTURE(BM_DioramaFrame, farm, std::string("farm"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DioramaFrame, sky, std::string("sky"))->Unit(benchmark::kMicrosecond);

}  // namespace
