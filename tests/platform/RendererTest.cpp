#include "RendererFixture.h"

#include <glm/ext/matrix_transform.hpp>

#include <string>

namespace testing_render {
namespace {

using engine::Batch;
using engine::Material;

Material Unlit() { return {.shader = std::string(engine::shaders::UnlitColor)}; }

TEST_F(RendererTest, FillsATriangleWithSoftEdgesAndNoSeamAcrossASharedEdge) {
  auto list = Screen(64, {0, 0, 1, 1});
  // A quad of two triangles sharing the diagonal, drawn with blending over blue: a seam would let blue
  // through along the diagonal.
  const glm::vec4 red{1, 0, 0, 1};
  auto quad = Triangles({{8, 8, 0}, {56, 8, 0}, {56, 56, 0}, {8, 8, 0}, {56, 56, 0}, {8, 56, 0}}, red);
  list.passes[0].batches.push_back(Batch::Of(quad, Unlit(), glm::mat4(1)));
  // A thin sliver beside it, for the edge.
  auto sliver = Triangles({{60, 0, 0}, {64, 0, 0}, {64, 64, 0}}, red);
  list.passes[0].batches.push_back(Batch::Of(sliver, Unlit(), glm::mat4(1)));
  const auto image = renderer->Render(list);
  ASSERT_EQ(image.size, glm::ivec2(64, 64));

  EXPECT_EQ(image.At(2, 2), glm::u8vec4(0, 0, 255, 255)) << "clear colour outside";
  for (int y = 9; y < 55; ++y) {
    for (int x = 9; x < 55; ++x) {
      ASSERT_EQ(image.At(x, 63 - y), glm::u8vec4(255, 0, 0, 255)) << "at " << x << "," << y;
    }
  }
  int partial = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 58; x < 64; ++x) {
      const auto red = image.At(x, y).r;
      if (red > 20 && red < 235) ++partial;
    }
  }
  EXPECT_GT(partial, 20) << "the slanted edge is antialiased";
}

TEST_F(RendererTest, ConsecutiveBatchesThatShareADrawAreDrawnTogether) {
  auto list = Screen(16, {0, 0, 0, 1});
  auto a = Triangles({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, {1, 1, 1, 1});
  auto& batches = list.passes[0].batches;
  for (int i = 0; i < 3; ++i) batches.push_back(Batch::Of(a, Unlit(), glm::mat4(1)));
  batches.push_back(Batch::Of(a, Unlit(), glm::mat4(1)));
  batches.back().block.Set("_Color", glm::vec4(0, 1, 0, 1));
  batches.push_back(Batch::Of(a, Unlit(), glm::mat4(1)));
  renderer->Render(list);
  EXPECT_EQ(renderer->DrawCalls(), 3U);
  EXPECT_EQ(list.DrawCallCount(), 3U);
}

// The picture's fill shader: an empty triangle at fill -1, a full one at fill 1 or more, and a front
// that runs from the leading corner.
TEST_F(RendererTest, FillShaderShowsThePartTheFrontHasPassed) {
  struct Case {
    float lead, others;
    int expectNearLead, expectFar;  // red channel near the leading corner and near the far edge
  };
  const Case cases[] = {{-1, -1, 0, 0}, {1, 1, 255, 255}, {2, 1, 255, 255}, {1, 0, 255, 0}};
  for (const auto& c : cases) {
    auto list = Screen(64, {0, 0, 0, 1});
    Material fill{.shader = "Quarnel/Pellion/Puzzle/FillTriangle"};
    fill.parameters.Set("_GradientWidth", 0.5F);
    // Leading corner at the bottom left; the far edge is the right-hand one.
    auto mesh = Triangles({{0, 0, 0}, {64, 0, 0}, {64, 64, 0}}, {1, 0, 0, 1},
                          {{0, 0, c.lead, 0}, {1, 0, c.others, 0}, {1, 1, c.others, 0}});
    list.passes[0].batches.push_back(Batch::Of(mesh, fill, glm::mat4(1)));
    const auto image = renderer->Render(list);
    EXPECT_NEAR(image.At(6, 62).r, c.expectNearLead, 3) << c.lead << " " << c.others;
    EXPECT_NEAR(image.At(62, 40).r, c.expectFar, 3) << c.lead << " " << c.others;
  }
}

TEST_F(RendererTest, LineShaderColoursAndDotsAlongU) {
  auto list = Screen(64, {0, 0, 0, 1});
  Material line{.shader = "Quarnel/Pellion/Puzzle/Line"};
  auto quad = Triangles({{0, 24, 0}, {0, 40, 0}, {64, 40, 0}, {0, 24, 0}, {64, 40, 0}, {64, 24, 0}}, {1, 1, 1, 1},
                        {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
  list.passes[0].batches.push_back(Batch::Of(quad, line, glm::mat4(1)));
  list.passes[0].batches.back().block.Set("_Color", glm::vec4(0, 1, 0, 1));
  auto solid = renderer->Render(list);
  for (int x = 0; x < 64; x += 7) EXPECT_EQ(solid.At(x, 32).g, 255) << x;

  list.passes[0].batches.back().block.Set("_DotsScale", 4.0F);  // four dots of 8 pixels, gaps of 8
  auto dotted = renderer->Render(list);
  EXPECT_GT(dotted.At(4, 32).g, 200);
  EXPECT_LT(dotted.At(12, 32).g, 50);
  list.passes[0].batches.back().block.Set("_DotsOffset", 0.5F);  // half a period along: gaps and dots swap
  auto shifted = renderer->Render(list);
  EXPECT_LT(shifted.At(4, 32).g, 50);
  EXPECT_GT(shifted.At(12, 32).g, 200);
}

TEST_F(RendererTest, LinesThatSendTheirParametersWithTheVerticesShareOneDraw) {
  auto list = Screen(64, {0, 0, 0, 1});
  Material line{.shader = "Quarnel/Pellion/Puzzle/Line",
                .perVertexParameters = {"_Color", "_DotsScale", "_DotsOffset"}};
  auto quad = Triangles({{0, 0, 0}, {0, 8, 0}, {64, 8, 0}, {0, 0, 0}, {64, 8, 0}, {64, 0, 0}}, {1, 1, 1, 1},
                        {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
  const glm::vec4 colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    auto batch = Batch::Of(quad, line, glm::translate(glm::mat4(1), glm::vec3(0, 8 + 16 * i, 0)));
    batch.block.Set("_Color", colors[i]);
    if (i == 2) batch.block.Set("_DotsScale", 4.0F);
    list.passes[0].batches.push_back(std::move(batch));
  }
  EXPECT_EQ(list.DrawCallCount(), 1U);
  const auto image = renderer->Render(list);
  EXPECT_EQ(renderer->DrawCalls(), 1U);
  EXPECT_EQ(image.At(20, 63 - 12), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(image.At(20, 63 - 28), glm::u8vec4(0, 255, 0, 255));
  EXPECT_EQ(image.At(4, 63 - 44), glm::u8vec4(0, 0, 255, 255)) << "a dot";
  EXPECT_EQ(image.At(12, 63 - 44), glm::u8vec4(0, 0, 0, 255)) << "a gap";

  list.passes[0].batches[1].block.Set("_Other", 1.0F);  // a parameter that does not travel with the vertices
  EXPECT_EQ(list.DrawCallCount(), 3U);
}

// Each program gets only the vertex attributes it reads, so neighbouring draws lay their vertices out
// differently: lines with their parameters per vertex, then a plain coloured quad, then lines again.
TEST_F(RendererTest, DrawsThatReadDifferentAttributesFollowEachOther) {
  auto list = Screen(48, {0, 0, 0, 1});
  Material line{.shader = "Quarnel/Pellion/Puzzle/Line",
                .perVertexParameters = {"_Color", "_DotsScale", "_DotsOffset"}};
  auto strip = Triangles({{0, 0, 0}, {0, 8, 0}, {48, 8, 0}, {0, 0, 0}, {48, 8, 0}, {48, 0, 0}}, {1, 1, 1, 1},
                         {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}});
  auto& batches = list.passes[0].batches;
  batches.push_back(Batch::Of(strip, line, glm::mat4(1)));
  batches.back().block.Set("_Color", glm::vec4(1, 0, 0, 1));
  batches.push_back(
      Batch::Of(Triangles({{0, 16, 0}, {48, 16, 0}, {48, 32, 0}, {0, 16, 0}, {48, 32, 0}, {0, 32, 0}}, {0, 1, 0, 1}),
                Unlit(), glm::mat4(1)));
  batches.push_back(Batch::Of(strip, line, glm::translate(glm::mat4(1), glm::vec3(0, 40, 0))));
  batches.back().block.Set("_Color", glm::vec4(0, 0, 1, 1));
  const auto image = renderer->Render(list);
  EXPECT_EQ(renderer->DrawCalls(), 3U);
  EXPECT_EQ(image.At(24, 47 - 4), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(image.At(24, 47 - 24), glm::u8vec4(0, 255, 0, 255)) << "the quad's colour comes from its vertices";
  EXPECT_EQ(image.At(24, 47 - 44), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(image.At(24, 47 - 12), glm::u8vec4(0, 0, 0, 255)) << "nothing between";
}

}  // namespace
}  // namespace testing_render

namespace platform {
namespace {

TEST(OffscreenRenderer, AMissingShaderFolderIsNamed) {
  try {
    OffscreenRenderer renderer("/nonexistent/shaders");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/shaders"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace platform
