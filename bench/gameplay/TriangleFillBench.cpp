// The fill step of the largest picture a mesh holds: 21,845 triangles, every one of them sweeping at
// once, then the frame's single hand-over of the changed stream.
#include "gameplay/view/PuzzleTriangleFills.h"
#include "gameplay/view/PuzzleTrianglesMesh.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Quarnel::Pellion;

std::vector<PuzzleMeshTriangle> LargestPicture() {
  std::vector<PuzzleMeshTriangle> triangles;
  triangles.reserve(PuzzleTrianglesMesh::kMaxTriangles);
  for (std::size_t i = 0; i < PuzzleTrianglesMesh::kMaxTriangles; ++i) {
    // A grid of 148 columns over the level square.
    const std::size_t row = i / 148;
    const float x = (static_cast<float>(i % 148) / 74.0F) - 1.0F;
    const float y = (static_cast<float>(row) / 74.0F) - 1.0F;
    const int v = static_cast<int>(i);
    triangles.push_back({{{{{x, y}, {x, y}, v}, {{x + 0.01F, y}, {x, y}, v + 1}, {{x, y + 0.01F}, {x, y}, v + 2}}},
                         {0.5F, 0.5F, 1.0F, 1.0F}});
  }
  return triangles;
}

void BM_FillStepAllSweeping(benchmark::State& state) {
  const auto triangles = LargestPicture();
  PuzzleTrianglesMesh mesh(triangles);
  PuzzleTriangleFills fills(mesh);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const auto& c = triangles[i].corners;
    fills.AddTriangle(static_cast<int>(i), c[0], c[1], c[2]);
  }
  int frame = 0;
  for (auto _ : state) {
    // Restart the sweeps before they come to rest, so that every step writes every corner.
    if (frame++ % 40 == 0) {
      for (std::size_t i = 0; i < triangles.size(); ++i)
        fills.FillTriangle(static_cast<int>(i), triangles[i].corners[0].index);
    }
    fills.Step();
    mesh.Upload();
    benchmark::DoNotOptimize(mesh.Mesh()->Uv0().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(triangles.size()));
}
BENCHMARK(BM_FillStepAllSweeping)->Unit(benchmark::kMicrosecond);

// The usual case: the picture is mostly filled and a handful of triangles sweep.
void BM_FillStepFewSweeping(benchmark::State& state) {
  const auto triangles = LargestPicture();
  PuzzleTrianglesMesh mesh(triangles);
  PuzzleTriangleFills fills(mesh);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const auto& c = triangles[i].corners;
    fills.AddTriangle(static_cast<int>(i), c[0], c[1], c[2]);
  }
  fills.Step();  // everything at rest
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 40 == 0) {
      for (int i = 0; i < 8; ++i)
        fills.FillTriangle(i * 997, triangles[static_cast<std::size_t>(i) * 997].corners[1].index);
    }
    fills.Step();
    mesh.Upload();
    benchmark::DoNotOptimize(mesh.Mesh()->Uv0().data());
  }
}
BENCHMARK(BM_FillStepFewSweeping)->Unit(benchmark::kMicrosecond);

void BM_BuildLargestMesh(benchmark::State& state) {
  const auto triangles = LargestPicture();
  for (auto _ : state) {
    PuzzleTrianglesMesh mesh(triangles);
    benchmark::DoNotOptimize(mesh.Mesh().get());
  }
}
BENCHMARK(BM_BuildLargestMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
