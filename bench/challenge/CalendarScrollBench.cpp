// The current calendar with five years of months listed (63 months of 31 days, the clock on the last
// month's 15th), scrolled from top to bottom and back at a steady pace. One iteration is one whole engine
// frame before rasterising. Counters: the 50th and 99th percentile of the frame in wall time and in the
// thread's own time, and the most day cells held at once, which only the visible rows may hold.
#include "authored/challenge/ChallengeTemplates.h"
#include "challenge/months/UIChallengeMonth.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/ContentSettings.h"
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;

class BenchClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {now, std::chrono::seconds(0)}; }
  double seconds = 0;
  std::chrono::sys_seconds now{};
};

constexpr int kFirstYear = 2027;
constexpr int kMonths = 63;

std::shared_ptr<GlobalSettings> FiveYears(engine::Assets& assets) {
  auto settings = std::make_shared<GlobalSettings>();
  auto& content = settings->contentSettings;
  auto picture = std::make_shared<PuzzlePreset>();
  for (int m = 0; m < kMonths; ++m) {
    auto month = std::make_shared<DailyChallenge>();
    month->id = m;
    month->beginDate =
        DateTime::FromParts(kFirstYear + m / 12, m % 12 + 1, 1, 0, 0, 0, DateTime::Kind::Unspecified).Ticks();
    for (int d = 1; d <= 31; ++d) {
      const std::string id = "day-" + std::to_string(m) + "-" + std::to_string(d);
      auto level = std::make_shared<LevelPreset>(id, id, "puzzles/" + id);
      assets.Register<PuzzlePreset>(level->PuzzleReference(), [picture] { return picture; });
      content.availableLevels.push_back(level);
      month->levels.push_back(level);
    }
    content.dailyChallenges.push_back(month);
  }
  return settings;
}

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

int HeldCells(const UIChallengeMonths& months) {
  int held = 0;
  for (UIChallengeMonth* month : months.Months()) held += month->levelsLayout->BorrowedCount();
  return held;
}

void BM_CalendarScrollFiveYears(benchmark::State& state) {
  BenchClock clock;
  clock.now = std::chrono::sys_days{std::chrono::year{kFirstYear + (kMonths - 1) / 12} /
                                    std::chrono::month{(kMonths - 1) % 12 + 1} / 15};
  engine::Engine engine(engine::Device{.clock = &clock});
  engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 400);
  auto settings = FiveYears(engine::Assets::Current());
  Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, nullptr));
  Authored::RegisterChallengeTemplates();
  engine::Node* root = engine::Node::Create("Menu");
  root->AddComponent<engine::ui::Canvas>();
  engine::Node* calendar = engine::Templates::Instantiate("UI/Challenges/ChallengeV2", root);
  auto* scroll = calendar->GetComponentInChildren<engine::ui::ScrollView>();
  auto* months = calendar->GetComponentInChildren<UIChallengeMonths>();
  const auto step = [&] {
    clock.seconds += 1.0 / 60;
    engine.Step();
  };
  for (int i = 0; i < 10; ++i) step();
  if (months->Months().size() != kMonths) state.SkipWithError("the calendar does not list five years");

  std::vector<double> frames;
  std::vector<double> cpuFrames;
  int held = 0;
  int frame = 0;
  // Twelve seconds from top to bottom: about 20 rows a second go by.
  constexpr int kSweep = 720;
  for (auto _ : state) {
    const int phase = frame++ % (2 * kSweep);
    const float t = static_cast<float>(phase < kSweep ? phase : 2 * kSweep - phase) / kSweep;
    scroll->SetVerticalNormalizedPosition(1 - t);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMicroseconds();
    step();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    cpuFrames.push_back(ThreadCpuMicroseconds() - cpuStart);
    held = std::max(held, HeldCells(*months));
  }
  const auto at = [](std::vector<double>& values, double q) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
  };
  state.counters["p50_us"] = benchmark::Counter(at(frames, 0.5));
  state.counters["p99_us"] = benchmark::Counter(at(frames, 0.99));
  // The thread's own time: what the frame costs without the waits of a shared machine.
  state.counters["cpu_p50_us"] = benchmark::Counter(at(cpuFrames, 0.5));
  state.counters["cpu_p99_us"] = benchmark::Counter(at(cpuFrames, 0.99));
  state.counters["maxCellsHeld"] = benchmark::Counter(held);
  state.counters["months"] = benchmark::Counter(static_cast<double>(months->Months().size()));
  engine::Destroy(root);
  step();
  Director::Reset();
}
BENCHMARK(BM_CalendarScrollFiveYears)->Unit(benchmark::kMicrosecond)->Iterations(2880);

}  // namespace
