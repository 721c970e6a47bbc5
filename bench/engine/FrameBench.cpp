// One frame of a screen of 2,000 nodes with a component each, 20 of them moving under tweens, and a
// walk over every world matrix as drawing would do.
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Time moves only when the benchmark advances its clock by a sixtieth of a second, so the tweens
// progress equally per step however long a frame really takes. Each timed pass steps the engine,
// then reads the world matrices.
class StepClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class Counter : public engine::Component {
 public:
  int frames = 0;

 protected:
  void Update() override { ++frames; }
};

void FrameOfTwoThousandNodes(benchmark::State& state) {
  StepClock clock;
  engine::Engine engine(engine::Device{.clock = &clock});
  std::vector<engine::Node*> nodes;
  engine::Node* canvas = engine::Node::Create("Canvas");
  for (int group = 0; group < 100; ++group) {
    engine::Node* panel = engine::Node::Create("Panel", canvas);
    for (int i = 0; i < 19; ++i) {
      engine::Node* item = engine::Node::Create("Item", panel);
      item->AddComponent<Counter>();
      nodes.push_back(item);
    }
    panel->AddComponent<Counter>();
    nodes.push_back(panel);
  }
  for (int i = 0; i < 20; ++i) {
    // Each group adds 19 items and then its panel, 20 entries in all, so index i * 100 is the
    // first item of every fifth group: 0, 100, up to 1900 of 2,000.
    engine::tween::MoveLocal(*nodes[static_cast<std::size_t>(i) * 100], {100, 0, 0}, 1)
        ->SetLoops(engine::Tween::Infinite, engine::LoopType::Yoyo);
  }
  // One untimed step keeps first-frame work out of the measure.
  clock.seconds += 1.0 / 60;
  engine.Step();
  for (auto _ : state) {
    clock.seconds += 1.0 / 60;
    engine.Step();
    float sum = 0;
    // Summing the x translations gives every matrix read a visible result.
    for (engine::Node* node : nodes) sum += node->WorldMatrix()[3][0];
    benchmark::DoNotOptimize(sum);
  }
  state.counters["nodes"] = static_cast<double>(engine.Stats().objects);
}
BENCHMARK(FrameOfTwoThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
