// A whole engine frame of the largest picture a mesh holds while its triangles fill: the board camera,
// the picture's mesh renderer, a fill step of every sweeping triangle, the late upload and the draw list
// through the cameras, handed to a device that counts draw calls and rasterises nothing.
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/view/PuzzleTriangleFills.h"
#include "gameplay/view/PuzzleTrianglesMeshController.h"

#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// What the board view does each frame: one fill step. The sweeps restart before they rest, so that
// every frame writes every corner.
class Sweeps : public engine::Component {
 public:
  Sweeps(PuzzleTrianglesMesh& mesh, std::vector<PuzzleMeshTriangle> triangles)
      : fills_(mesh), triangles_(std::move(triangles)) {
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
      const auto& c = triangles_[i].corners;
      fills_.AddTriangle(static_cast<int>(i), c[0], c[1], c[2]);
    }
  }

 protected:
  void Update() override {
    if (frame_++ % 40 == 0) {
      for (std::size_t i = 0; i < triangles_.size(); ++i) {
        fills_.FillTriangle(static_cast<int>(i), triangles_[i].corners[0].index);
      }
    }
    fills_.Step();
  }

 private:
  PuzzleTriangleFills fills_;
  std::vector<PuzzleMeshTriangle> triangles_;
  int frame_ = 0;
};

std::vector<PuzzleMeshTriangle> LargestPicture() {
  std::vector<PuzzleMeshTriangle> triangles;
  for (std::size_t i = 0; i < PuzzleTrianglesMesh::kMaxTriangles; ++i) {
    const std::size_t row = i / 148;
    const float x = (static_cast<float>(i % 148) / 74.0F) - 1.0F;
    const float y = (static_cast<float>(row) / 74.0F) - 1.0F;
    const int v = static_cast<int>(i);
    triangles.push_back({{{{{x, y}, {x, y}, v}, {{x + 0.01F, y}, {x, y}, v + 1}, {{x, y + 0.01F}, {x, y}, v + 2}}},
                         {0.5F, 0.5F, 1.0F, 1.0F}});
  }
  return triangles;
}

void BM_PictureFrameWhileFilling(benchmark::State& state) {
  StepClock clock;
  CountingDevice device;
  engine::Engine engine(engine::Device{.clock = &clock, .render = &device});
  engine::SceneRenderer::Install(engine);

  auto* cameraNode = engine::Node::Create("Camera");
  cameraNode->SetLocalPosition({0, 0, 10});
  cameraNode->AddComponent<engine::Camera>();
  auto* camera = cameraNode->AddComponent<GameplayCameraController>();
  camera->SetMaxZoom(4);

  const auto triangles = LargestPicture();
  auto* board = engine::Node::Create("PuzzleMesh");
  auto* mesh = board->AddComponent<PuzzleTrianglesMeshController>();
  mesh->CreateMesh(triangles, nullptr);
  board->AddComponent<Sweeps>(mesh->Mesh(), triangles);

  clock.seconds += 1.0 / 60;
  engine.Step();
  for (auto _ : state) {
    clock.seconds += 1.0 / 60;
    engine.Step();
  }
  state.counters["drawCalls"] = device.Stats().drawCalls;
  state.counters["framesDrawn"] = static_cast<double>(device.Stats().framesDrawn);
}
BENCHMARK(BM_PictureFrameWhileFilling)->Unit(benchmark::kMicrosecond);

}  // namespace
