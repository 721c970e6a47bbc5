// The cost of a frame: laying out text, comparing a frame with the last one, and drawing a board-sized
// list offscreen at 540 x 1080 with 4x multisampling (Mesa's software rasteriser).
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "platform/simulated/OffscreenRenderer.h"

#include <benchmark/benchmark.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

namespace {

// Board builds one synthetic draw list, a tiled picture followed by line quads, and the frame
// benchmarks draw it, read it back or compare it with a copy. Lists, renderers and fonts are made
// before the timed loops, so their construction is not counted. Shaders and fonts are both looked
// up under the shared directory found here.
std::filesystem::path Share() {
  if (const char* dir = std::getenv("GLINTORA_SHARE_DIR")) return dir;
  // Without the variable, the path is taken from the running executable: /x/bin/bench gives
  // /x/share/glintora. canonical resolves the link and throws if it cannot.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/glintora";
}

// A picture of about `triangles` triangles, plus `lines` line quads, as the board draws them.
engine::DrawList Board(int triangles, int lines) {
  engine::DrawList list;
  list.size = {540, 1080};
  auto& pass = list.passes.emplace_back();
  // Two units by four matches the 1:2 shape of 540 x 1080, so a unit is 270 pixels on both axes
  // and the cells stay square.
  pass.projection = glm::ortho(-1.0F, 1.0F, -2.0F, 2.0F, -1.0F, 1.0F);
  pass.clearColor = glm::vec4(0.1F, 0.1F, 0.3F, 1);
  // The fixed seed gives the same colours and line positions on every call, which keeps runs
  // comparable.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  auto picture = std::make_shared<engine::Mesh>();
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec4> uv0;
  std::vector<std::uint16_t> indices;
  // The picture tiles the level square without overlap, as a real one does.
  const int cells = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(triangles) / 2)));
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      const float x0 = -1 + 2.0F * static_cast<float>(x) / static_cast<float>(cells);
      const float y0 = -1 + 2.0F * static_cast<float>(y) / static_cast<float>(cells);
      const float step = 2.0F / static_cast<float>(cells);
      const glm::vec3 corners[] = {{x0, y0, 0}, {x0 + step, y0, 0},        {x0 + step, y0 + step, 0},
                                   {x0, y0, 0}, {x0 + step, y0 + step, 0}, {x0, y0 + step, 0}};
      for (const auto& corner : corners) {
        positions.push_back(corner);
        colors.emplace_back((unit(random) + 1) / 2, 0.5F, 0.4F, 1);
        uv0.emplace_back(0, 0, 1, 0);
        // No vertex is shared, so each index equals its position in the list. With six per cell,
        // 16 bits suffice up to 104 x 104 cells; 105 x 105 would need 66,150 and wrap.
        indices.push_back(static_cast<std::uint16_t>(indices.size()));
      }
    }
  }
  picture->SetPositions(positions);
  picture->SetColors(colors);
  picture->SetUv0(uv0);
  picture->SetIndices(indices);
  engine::Material fill{.shader = "Quarnel/Pellion/Puzzle/FillTriangle"};
  fill.parameters.Set("_GradientWidth", 0.5F);
  pass.batches.push_back(engine::Batch::Of(picture, fill, glm::mat4(1)));
  auto quad = std::make_shared<engine::Mesh>();
  // One unit long and 0.02 high, which is about 270 by 5.4 pixels in this projection. All the line
  // batches use this one mesh and differ by matrix and parameter block.
  quad->SetPositions({{-0.5F, -0.01F, 0}, {-0.5F, 0.01F, 0}, {0.5F, 0.01F, 0}, {0.5F, -0.01F, 0}});
  quad->SetUv0({{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
  quad->SetIndices({0, 1, 2, 0, 2, 3});
  for (int i = 0; i < lines; ++i) {
    auto batch = engine::Batch::Of(quad, {.shader = "Quarnel/Pellion/Puzzle/Line"},
                                   glm::translate(glm::mat4(1), glm::vec3(0, unit(random) * 2, 0)));
    batch.block.Set("_Color", glm::vec4(0.9F, 0.9F, 1, 1));
    batch.block.Set("_DotsScale", static_cast<float>(i % 3));  // lines differ, as drawn lines do
    pass.batches.push_back(std::move(batch));
  }
  return list;
}

void OffscreenBoardFrame(benchmark::State& state) {
  platform::OffscreenRenderer renderer(Share() / "shaders");
  // The argument is the requested triangle count, 200 or 2000; the 60 lines stay the same, so the
  // two results differ by the picture alone.
  const auto list = Board(static_cast<int>(state.range(0)), 60);
  for (auto _ : state) renderer.DrawAndFinish(list);
  state.counters["drawCalls"] = renderer.DrawCalls();
}
BENCHMARK(OffscreenBoardFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void OffscreenFrameWithReadBack(benchmark::State& state) {
  platform::OffscreenRenderer renderer(Share() / "shaders");
  // The same list as the 200-triangle case above, so the two times can be set side by side.
  const auto list = Board(200, 60);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(list));
}
BENCHMARK(OffscreenFrameWithReadBack)->Unit(benchmark::kMillisecond);

void UnchangedFrameCheck(benchmark::State& state) {
  const auto list = Board(2000, 60);
  // An equal list made separately, as the next frame makes it.
  const auto copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
  // Equal lists are the long case, since no difference turns up to end the comparison early.
  for (auto _ : state) benchmark::DoNotOptimize(list == copy);
}
BENCHMARK(UnchangedFrameCheck)->Unit(benchmark::kMicrosecond);

void TextParagraphLayout(benchmark::State& state) {
  engine::FontLibrary fonts(Share() / "fonts");
  const std::string text =
      "Join the stars of a low-poly picture with lines, and its triangles fill with <color=#FF7526>colour</color>. "
      "Every press answers at once.";
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::LayoutText(fonts, text, {.size = 40}, {900, 600}, 1));
  }
}
BENCHMARK(TextParagraphLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
