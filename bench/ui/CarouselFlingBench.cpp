// The block carousel of the shipped progression, every level complete, flung hard up and down (again
// whenever it slows, turning at the ends): blocks come into view and go, their buttons are handed out
// and back, and the visible pictures load from their files and draw. One iteration is one whole engine
// frame before rasterising; the counters give the median, the 99th percentile and the worst frame, in
// wall time and in the thread's own processor time ("cpu"), which a loaded machine does not stretch.
// "Times10" plays ten copies of every block at the same speed.
#include "authored/MainMenuLayout.h"
#include "core/Director.h"
#include "data/ContentLoader.h"
#include "data/ContentManager.h"
#include "data/LevelPreset.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Clock.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "save/InventoryManager.h"
#include "ui/menu/CollectionController.h"
#include "utils/helpers/Helpers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace Quarnel::Pellion;

class BenchClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

std::filesystem::path ShareDir() {
  if (const char* given = std::getenv("GLINTORA_SHARE_DIR")) return given;
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "glintora";
}

// `copies` of every block, each copy's levels under ids of their own that play the same files.
std::shared_ptr<GlobalSettings> Settings(int copies) {
  auto settings = LoadGlobalSettings(ShareDir());
  if (copies == 1) return settings;
  auto& content = settings->contentSettings;
  nlohmann::json blocks = nlohmann::json::array();
  std::vector<std::shared_ptr<const LevelPreset>> presets;
  for (int copy = 0; copy < copies; ++copy) {
    for (auto block : content.defaultLevelsProgression["blocks"]) {
      for (auto& level : block["levels"]) {
        const std::string id = level["id"].get<std::string>();
        const auto found = std::ranges::find_if(content.availableLevels, [&](const auto& p) { return p->ID() == id; });
        if (found == content.availableLevels.end()) continue;
        auto preset = std::make_shared<LevelPreset>(**found);
        preset->id = id + "~" + std::to_string(copy);
        preset->puzzleReference = "puzzles/" + preset->id;
        level["id"] = preset->id;
        presets.push_back(std::move(preset));
      }
      blocks.push_back(block);
    }
  }
  content.defaultLevelsProgression["blocks"] = blocks;
  content.availableLevels = presets;
  return settings;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

void Fling(benchmark::State& state, int copies) {
  BenchClock clock;
  engine::Engine engine(engine::Device{.clock = &clock});
  engine::FontLibrary fonts(ShareDir() / "fonts");
  engine::SetFonts(&fonts);
  engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 400);
  engine::ui::UiSystem::Current().SetFonts(&fonts);
  Director::SetDataFolder(std::make_shared<engine::MemoryFileSystem>());
  const auto settings = Settings(copies);
  Director::ConfigureAsync(settings).Result();
  auto& progress = Director::Inventory()->Progress();
  std::unordered_set<std::string> complete;
  for (const auto& preset : settings->Content().AvailableLevels()) complete.insert(preset->ID());
  progress.SetCompletedLevelsSet(complete);
  Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
  Director::SetDeviceInfo(std::make_shared<Quarnel::Foundation::Utils::DeviceInfo>(1080, 2160));
  RegisterLevelAssets(engine::Assets::Current(), settings->Content().AvailableLevels());
  Authored::RegisterMainMenuTemplates();

  engine::Node* root = engine::Node::Create("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  engine::Node* layout = engine::Templates::Instantiate("UI/Collections/CollectionV1", root);
  auto* controller = layout->GetComponent<UI::CollectionController>();
  auto* scroll = controller->carouselScrollComponent->scrollRect.TryGet();
  const auto step = [&] {
    clock.seconds += 1.0 / 60;
    engine.Step();
  };
  for (int i = 0; i < 10; ++i) step();
  const std::size_t blocks = Director::Content()->GetLevelsProgression().Blocks().size();
  // A hard fling: about six screens a second at first, the same for both lengths, so that the frames
  // compare like with like.
  constexpr float speed = 12000;
  float direction = -1;
  scroll->SetVelocity({0, -direction * speed});
  std::vector<double> frames;
  std::vector<double> cpu;
  float lowest = 1;
  float highest = 0;
  std::size_t changes = 0;
  std::vector<int> filled = controller->carouselScrollComponent->FilledIndices();
  for (auto _ : state) {
    const float at = scroll->VerticalNormalizedPosition();
    if ((direction < 0 && at <= 0.001F) || (direction > 0 && at >= 0.999F)) direction = -direction;
    if (std::abs(scroll->Velocity().y) < speed / 4) scroll->SetVelocity({0, -direction * speed});
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = ThreadMilliseconds();
    step();
    cpu.push_back(ThreadMilliseconds() - cpuBegin);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    lowest = std::min(lowest, at);
    highest = std::max(highest, at);
    auto now = controller->carouselScrollComponent->FilledIndices();
    if (now != filled) ++changes;
    filled = std::move(now);
  }
  state.counters["reach"] = benchmark::Counter(highest - lowest);
  state.counters["blockChanges"] = benchmark::Counter(static_cast<double>(changes));
  state.counters["p99_ms"] = benchmark::Counter(Percentile(frames, 0.99));
  state.counters["p50_ms"] = benchmark::Counter(Percentile(frames, 0.5));
  state.counters["max_ms"] = benchmark::Counter(Percentile(frames, 1));
  state.counters["p99_cpu_ms"] = benchmark::Counter(Percentile(cpu, 0.99));
  state.counters["max_cpu_ms"] = benchmark::Counter(Percentile(cpu, 1));
  state.counters["blocks"] = benchmark::Counter(static_cast<double>(blocks));
  state.counters["levels"] = benchmark::Counter(static_cast<double>(complete.size()));
  engine::Destroy(root);
  step();
  Director::Reset();
}

void BM_CarouselFlingAllComplete(benchmark::State& state) { Fling(state, 1); }
void BM_CarouselFlingAllCompleteTimes10(benchmark::State& state) { Fling(state, 10); }
BENCHMARK(BM_CarouselFlingAllComplete)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_CarouselFlingAllCompleteTimes10)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
