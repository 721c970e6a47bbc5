// A menu-sized UI: 2,000 objects on one canvas (a scrolling list of 100 rows under a vertical group with
// a fitter; each row a layout group over a card, an icon, a badge and a strip of bars), of which 20
// move every frame. One iteration is one whole engine frame before rasterising: input, updates, the
// layout step (changed rectangles, dirty layouts) and the canvas's batches.
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

class BenchClock : public Clock {
 public:
  double Seconds() const override { return seconds; }
  WallTime Now() const override { return {}; }
  double seconds = 0;
};

constexpr int kRows = 100;
constexpr int kMoving = 20;

struct Menu {
  std::vector<RectTransform*> moving;
  std::size_t objects = 0;
};

RectTransform& Box(Node& parent, const std::string& name, glm::vec2 size, Menu& menu) {
  ++menu.objects;
  RectTransform& rect = RectTransform::Of(*Node::Create(name, &parent));
  rect.SetSizeDelta(size);
  return rect;
}

Menu BuildMenu() {
  Menu menu;
  Node* root = Node::Create("Canvas");
  root->AddComponent<Canvas>();
  ++menu.objects;
  RectTransform& viewport = Box(*root, "Scroll", {1000, 2000}, menu);
  viewport.GetNode().AddComponent<RectMask>();
  auto* scroll = viewport.GetNode().AddComponent<ScrollView>();
  RectTransform& content = Box(viewport.GetNode(), "Content", {0, 0}, menu);
  content.SetLayout({{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto* column = content.GetNode().AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(16);
  column->SetChildForceExpand(true, false);
  content.GetNode().AddComponent<ContentSizeFitter>()->SetMode(Axis::Vertical, FitMode::PreferredSize);
  scroll->SetContent(&content);
  // 3 objects so far; each row brings 20 (the row, its card, icon, badge, bar strip and 15 bars), minus the
  // last row's 3 to make 2,000 in all.
  for (int r = 0; r < kRows; ++r) {
    RectTransform& row = Box(content.GetNode(), "Row" + std::to_string(r), {0, 0}, menu);
    row.GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(180);
    auto* across = row.GetNode().AddComponent<HorizontalLayoutGroup>();
    across->SetPadding({24, 24, 20, 20});
    across->SetSpacing(12);
    Box(row.GetNode(), "Card", {0, 0}, menu).GetNode().AddComponent<Image>();
    RectTransform& icon = Box(row.GetNode(), "Icon", {0, 0}, menu);
    icon.GetNode().AddComponent<Image>();
    icon.GetNode().AddComponent<LayoutElement>()->SetPreferredWidth(140);
    RectTransform& badge = Box(row.GetNode(), "Badge", {0, 0}, menu);
    badge.GetNode().AddComponent<Image>()->SetColor({1, 0.46F, 0.15F, 1});
    RectTransform& strip = Box(row.GetNode(), "Bars", {0, 0}, menu);
    int bars = r == kRows - 1 ? 12 : 15;
    for (int b = 0; b < bars; ++b) {
      RectTransform& bar = Box(strip.GetNode(), "Bar", {10, 40}, menu);
      bar.SetAnchoredPosition({static_cast<float>(b) * 14.0F, 0});
      bar.GetNode().AddComponent<Image>();
      if (r % 5 == 0 && b == 0) menu.moving.push_back(&bar);
    }
  }
  return menu;
}

void BM_UiFrame2000Objects20Moving(benchmark::State& state) {
  BenchClock clock;
  Engine engine(Device{.clock = &clock});
  UiSystem::Current().SetScreen({1080, 2160}, 400);
  Menu menu = BuildMenu();
  for (int i = 0; i < 3; ++i) {
    clock.seconds += 1.0 / 60;
    engine.Step();
  }
  if (menu.objects != 2000 || menu.moving.size() != kMoving) state.SkipWithError("the menu is not the promised size");
  int frame = 0;
  std::size_t layoutRoots = 0;
  std::size_t groups = 0;
  std::size_t batches = 0;
  for (auto _ : state) {
    ++frame;
    float wave = std::sin(static_cast<float>(frame) * 0.1F) * 20;
    for (std::size_t i = 0; i < menu.moving.size(); ++i) {
      menu.moving[i]->SetAnchoredPosition({0, wave + static_cast<float>(i)});
    }
    clock.seconds += 1.0 / 60;
    engine.Step();
    const UiStats& stats = UiSystem::Current().Stats();
    layoutRoots += stats.layoutRoots;
    groups += stats.groupsArranged;
    batches = stats.batches;
  }
  // Moving children of a plain rectangle changes no layout: both counters stay at 0.
  state.counters["layoutRootsPerFrame"] = benchmark::Counter(static_cast<double>(layoutRoots) / frame);
  state.counters["groupsArrangedPerFrame"] = benchmark::Counter(static_cast<double>(groups) / frame);
  state.counters["batches"] = benchmark::Counter(static_cast<double>(batches));
  state.counters["objects"] = benchmark::Counter(static_cast<double>(menu.objects));
}
BENCHMARK(BM_UiFrame2000Objects20Moving)->Unit(benchmark::kMicrosecond);

// The same menu left alone: the walk finds nothing changed and keeps the batches.
void BM_UiFrameStill(benchmark::State& state) {
  BenchClock clock;
  Engine engine(Device{.clock = &clock});
  UiSystem::Current().SetScreen({1080, 2160}, 400);
  Menu menu = BuildMenu();
  std::size_t rebuilt = 0;
  for (auto _ : state) {
    clock.seconds += 1.0 / 60;
    engine.Step();
    rebuilt += UiSystem::Current().Stats().canvasesRebuilt;
  }
  state.counters["canvasRebuilds"] = benchmark::Counter(static_cast<double>(rebuilt));
}
BENCHMARK(BM_UiFrameStill)->Unit(benchmark::kMicrosecond);

// The same menu while one row's height changes every frame: layout runs for the list, not the canvas.
void BM_UiFrameOneRowResizing(benchmark::State& state) {
  BenchClock clock;
  Engine engine(Device{.clock = &clock});
  UiSystem::Current().SetScreen({1080, 2160}, 400);
  Menu menu = BuildMenu();
  for (int i = 0; i < 3; ++i) {
    clock.seconds += 1.0 / 60;
    engine.Step();
  }
  LayoutElement* row = menu.moving.front()->GetNode().Parent()->Parent()->GetComponent<LayoutElement>();
  int frame = 0;
  std::size_t groups = 0;
  for (auto _ : state) {
    ++frame;
    row->SetPreferredHeight(frame % 2 == 0 ? 180.0F : 240.0F);
    clock.seconds += 1.0 / 60;
    engine.Step();
    groups += UiSystem::Current().Stats().groupsArranged;
  }
  state.counters["groupsArrangedPerFrame"] = benchmark::Counter(static_cast<double>(groups) / frame);
}
BENCHMARK(BM_UiFrameOneRowResizing)->Unit(benchmark::kMicrosecond);

}  // namespace
