// The rules on a 256-vertex picture: judging one line, and replaying a level's saved progress.
#include "data/puzzle/PuzzlePresetLoader.h"
#include "gameplay/model/Puzzle.h"
#include "save/PuzzleSaveData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Quarnel::Pellion {
namespace {

constexpr int kSide = 16;  // 16 x 16 = 256 vertices, 450 triangles, 705 lines
constexpr int kSegments = 4;

// A jittered grid cut along random diagonals; segments are bands of columns.
std::shared_ptr<const PuzzlePreset> Picture() {
  static const std::shared_ptr<const PuzzlePreset> picture = [] {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-0.02F, 0.02F);
    std::bernoulli_distribution coin(0.5);
    auto preset = std::make_shared<PuzzlePreset>();
    for (int s = 0; s < kSegments; ++s) preset->segmentsBounds.emplace_back(0, 0, 2, 2);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float step = 1.8F / (kSide - 1);
        preset->vertices.emplace_back(glm::vec2(-0.9F + (step * static_cast<float>(x)) + jitter(random),
                                                -0.9F + (step * static_cast<float>(y)) + jitter(random)),
                                      static_cast<int>(preset->vertices.size()));
      }
    }
    auto join = [&](int a, int b, int segment) {
      preset->vertices[static_cast<std::size_t>(a)].TryAddConnection(b, segment);
      preset->vertices[static_cast<std::size_t>(b)].TryAddConnection(a, segment);
    };
    for (int y = 0; y + 1 < kSide; ++y) {
      for (int x = 0; x + 1 < kSide; ++x) {
        const int segment = x * kSegments / (kSide - 1);
        const int a = (y * kSide) + x, b = a + 1, c = a + kSide, d = c + 1;
        const bool slash = coin(random);
        for (auto t :
             {slash ? std::array{a, b, d} : std::array{a, b, c}, slash ? std::array{a, d, c} : std::array{b, d, c}}) {
          preset->triangles.emplace_back(PuzzleTriangleVertex(t[0]), PuzzleTriangleVertex(t[1]),
                                         PuzzleTriangleVertex(t[2]), glm::vec4(1), segment);
          join(t[0], t[1], segment);
          join(t[1], t[2], segment);
          join(t[2], t[0], segment);
        }
      }
    }
    ValidatePuzzlePreset(*preset, "bench picture");
    return preset;
  }();
  return picture;
}

// The lines of the open segment still to draw, in vertex order.
std::vector<PuzzleConnection> MissingLines(Puzzle& puzzle) {
  std::vector<PuzzleConnection> lines;
  for (auto& vertex : puzzle.Vertices()) {
    if (!vertex.IsAvailable()) continue;
    for (const auto& entry : vertex.RequiredConnections()) {
      for (int p : entry) {
        if (p > vertex.Index() && vertex.ContainsRequiredAvailableConnection(p) &&
            !vertex.ContainsActiveConnection(p)) {
          lines.emplace_back(vertex.Index(), p);
        }
      }
    }
  }
  return lines;
}

// The last segment open with every earlier one replayed from the save, and all but its last line drawn.
std::unique_ptr<Puzzle> AlmostFinished(PuzzleConnection& last) {
  auto puzzle = std::make_unique<Puzzle>(Picture(), "bench");
  auto record = std::make_shared<PuzzleSaveData>("bench");
  record->SetCompletedSegments(kSegments - 1);
  puzzle->AttachSave(record);
  puzzle->Initialize();
  auto lines = MissingLines(*puzzle);
  last = lines.back();
  lines.pop_back();
  for (const auto& line : lines) puzzle->TryAddConnection(line.IndexA(), line.IndexB(), true, true);
  return puzzle;
}

// The player's last line: accepted, fills its triangles and completes the level.
void BM_JudgeLastLine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PuzzleConnection last;
    auto puzzle = AlmostFinished(last);
    state.ResumeTiming();
    benchmark::DoNotOptimize(puzzle->TryAddConnection(last.IndexA(), last.IndexB(), true, true));
    state.PauseTiming();
    if (puzzle->TrianglesLeftToComplete() != 0) state.SkipWithError("the last line did not finish the level");
    puzzle.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JudgeLastLine)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A wrong line at the start of the last segment, with the earlier segments replayed: it crosses nothing, so
// every drawn line is tested, then the triangle check, the segment check and the deadlock test run. In
// undo-step mode it stays on the board; it is taken back after each judgement.
void BM_JudgeWrongLine(benchmark::State& state) {
  Puzzle puzzle(Picture(), "bench");
  auto record = std::make_shared<PuzzleSaveData>("bench");
  record->SetCompletedSegments(kSegments - 1);
  puzzle.AttachSave(record);
  puzzle.Initialize();
  std::optional<PuzzleConnection> wrong;
  for (auto* a : puzzle.GetAvailableVertices()) {
    for (auto* b : puzzle.GetAvailableVertices()) {
      const PuzzleConnection line(a->Index(), b->Index());
      if (!wrong && a != b && !puzzle.IsConnectionRequiredAndAvailable(*a, *b) &&
          !puzzle.IsIntersectingExisting(line)) {
        wrong = line;
      }
    }
  }
  if (!wrong) {
    state.SkipWithError("no wrong line to draw");
    return;
  }
  for (auto _ : state) {
    if (!puzzle.TryAddConnection(wrong->IndexA(), wrong->IndexB(), true, true)) state.SkipWithError("refused");
    state.PauseTiming();
    puzzle.RemoveActiveConnection(*wrong);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JudgeWrongLine)->Unit(benchmark::kMicrosecond);

// Reopening the level with every saved segment, then drawing the last segment's lines: the whole picture.
void BM_ReplayWholeLevel(benchmark::State& state) {
  for (auto _ : state) {
    PuzzleConnection last;
    auto puzzle = AlmostFinished(last);
    puzzle->TryAddConnection(last.IndexA(), last.IndexB(), true, true);
    if (puzzle->TrianglesLeftToComplete() != 0) state.SkipWithError("the level was not finished");
  }
}
BENCHMARK(BM_ReplayWholeLevel)->Unit(benchmark::kMillisecond);

// Reopening alone: the saved segments replayed by Initialize.
void BM_ReplaySavedSegments(benchmark::State& state) {
  for (auto _ : state) {
    Puzzle puzzle(Picture(), "bench");
    auto record = std::make_shared<PuzzleSaveData>("bench");
    record->SetCompletedSegments(kSegments - 1);
    puzzle.AttachSave(record);
    puzzle.Initialize();
    benchmark::DoNotOptimize(puzzle.TrianglesLeftToComplete());
  }
}
BENCHMARK(BM_ReplaySavedSegments)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarnel::Pellion
