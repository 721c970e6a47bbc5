// A frame of the whole game on the shipped level with the most triangles, played by touches: most of
// its lines are drawn before the measure, and the last ones are drawn while it runs, so that triangles
// fill. The simulated device builds each frame's draw list and counts its draw calls but rasterises
// nothing: the time is the game's own work for a frame.
#include "GameHost.h"
#include "app/Content.h"
#include "app/FirstScene.h"

#include "engine/io/Gzip.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using drive::Json;

constexpr const char* kLevel = "stethoscope";  // 167 triangles, 134 stars
constexpr int kMeasuredTriangles = 24;         // left for the measure to fill

// One frame's touches.
using Frame = std::vector<drive::TouchRequest>;

// Down on star a, a few moves towards b, up on b, then a pause so that the next press is no double tap.
std::deque<Frame> LineTouches(const Json& board, int a, int b) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  for (const auto& v : board["vertices"]) {
    if (v["index"] == a) ax = v["x"].get<double>(), ay = v["y"].get<double>();
    if (v["index"] == b) bx = v["x"].get<double>(), by = v["y"].get<double>();
  }
  std::deque<Frame> frames;
  frames.push_back({{0, drive::TouchPhase::Down, ax, ay}});
  for (int s = 1; s <= 6; ++s) {
    frames.push_back({{0, drive::TouchPhase::Move, ax + ((bx - ax) * s / 6), ay + ((by - ay) * s / 6)}});
  }
  frames.push_back({{0, drive::TouchPhase::Up, bx, by}});
  frames.insert(frames.end(), 20, Frame{});
  return frames;
}

class Player {
 public:
  explicit Player(drive::GameHost& host) : host_(host) {}
  // The next frame: the touches of the line being drawn, or of a new one when the board takes lines.
  void Step() {
    if (frames_.empty()) {
      const Json board = host_.Board();
      if (!board["level"].is_null() && !board["blocked"].get<bool>() && !board["missing"].empty()) {
        // The offered lines in turn: one that a third star in the way refuses does not hold up the rest.
        const auto& missing = board["missing"];
        const auto& line = missing[turn_++ % missing.size()];
        frames_ = LineTouches(board, line[0].get<int>(), line[1].get<int>());
      }
    }
    if (!frames_.empty()) {
      for (const auto& touch : frames_.front()) host_.Touch(touch);
      frames_.pop_front();
    }
    host_.Step(1);
  }
  // Everything while the level loads.
  int TrianglesLeft() {
    const Json board = host_.Board();
    return board["level"].is_null() ? 1 << 20 : board["trianglesLeft"].get<int>();
  }

 private:
  drive::GameHost& host_;
  std::deque<Frame> frames_;
  std::size_t turn_ = 0;
};

void WriteOnboardedSaves(const std::filesystem::path& data) {
  std::filesystem::create_directories(data / "Saves");
  Json counts = Json::object();
  for (const char* type : {"Onboarding", "Hint", "Undo", "Collection", "Zoom", "DynamicUndo", "DynamicDoubleTap"})
    counts[type] = 1;
  const Json tutorial = {{"_showCounts", Json::object()},
                         {"_completeCounts", counts},
                         {"_undoTutorialImpressionsCount", 0},
                         {"_doubleTapTutorialImpressionsCount", 0}};
  std::ofstream(data / "Saves" / "tutorialData", std::ios::binary) << engine::GzipCompress(tutorial.dump());
}

void BM_LargestLevelFrameWhileLinesAndFills(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "glintora-bench-level";
  std::filesystem::remove_all(data);
  WriteOnboardedSaves(data);
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.options.dataDir = data;
  setup.app.options.size = app::ScreenSize{540, 1080};
  setup.captureLog = false;
  double drawCalls = 0;
  double objects = 0;
  {
    drive::GameHost host(setup);
    host.Step(240);
    host.Enter(kLevel);
    Player player(host);
    for (int frame = 0; frame < 60000 && player.TrianglesLeft() > kMeasuredTriangles; ++frame) player.Step();
    for (auto _ : state) {
      player.Step();
      state.PauseTiming();
      drawCalls = std::max(drawCalls, host.Stats()["drawCalls"].get<double>());
      state.ResumeTiming();
    }
    objects = host.Stats()["objects"].get<double>();
    state.counters["trianglesLeft"] = player.TrianglesLeft();
  }
  state.counters["maxDrawCalls"] = drawCalls;
  state.counters["objects"] = objects;
  std::filesystem::remove_all(data);
}
// About the time the last lines take to draw and fill.
BENCHMARK(BM_LargestLevelFrameWhileLinesAndFills)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
