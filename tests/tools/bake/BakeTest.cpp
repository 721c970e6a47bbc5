/*
 * Bakes glyphs of the default font into levels and checks that the result is repeatable, close to
 * the silhouette and playable. Request fills in the common settings and each test changes the few
 * it needs. BakeLevel then returns the level, its model, the fit and a list of problems, which
 * must be empty before the rest is compared.
 */
#include "levels/Bake.h"
#include "levels/Check.h"
#include "levels/Glyph.h"
#include "levels/Output.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

BakeRequest Request(std::uint32_t codePoint, int target) {
  // Static, so the font is opened once and shared by all requests.
  static const GlyphFont font(DefaultFontPath());
  BakeRequest request;
  request.id = "test";
  request.glyph = font.Load(codePoint);
  request.target = target;
  request.sweeps = 150;
  request.seed = 42;
  return request;
}

TEST(Bake, SameInputGivesTheSameBytesAndAnotherSeedAnotherFit) {
  const BakeRequest request = Request(0x1F34E, 30);  // red apple
  const BakeResult first = BakeLevel(request);
  const BakeResult second = BakeLevel(request);
  ASSERT_EQ(first.problems, std::vector<std::string>{});
  // Comparing the written text catches even a changed order of entries or a last digit that
  // differs.
  EXPECT_EQ(PuzzleJson(first.level).dump(), PuzzleJson(second.level).dump());
  EXPECT_EQ(ModelJson(first.model).dump(), ModelJson(second.model).dump());

  BakeRequest other = request;
  other.seed = 43;
  EXPECT_NE(PuzzleJson(BakeLevel(other).level).dump(), PuzzleJson(first.level).dump());
}

TEST(Bake, FitsTheSilhouetteAndKeepsTheRules) {
  BakeRequest request = Request(0x1F98A, 80);  // fox face
  request.mechanics = true;
  request.realistic = true;
  const BakeResult result = BakeLevel(request);
  ASSERT_EQ(result.problems, std::vector<std::string>{});
  EXPECT_GT(result.iou, 0.93);
  // The target is a goal and not an exact count: 60 to 100 triangles pass.
  EXPECT_NEAR(static_cast<double>(result.level.triangles.size()), 80.0, 20.0);
  EXPECT_EQ(CheckLevel(result.level), std::vector<std::string>{});
  // The mechanics are there for the rules model to run.
  EXPECT_FALSE(result.level.autoLines.empty());
  // One triangle of each kind is enough, and they need not be the same one.
  bool opensOnStart = false, opensAfterNeighbour = false;
  for (const auto& t : result.level.triangles) {
    opensOnStart = opensOnStart || t.opensOnStart;
    opensAfterNeighbour = opensAfterNeighbour || t.opensAfterNeighbour;
  }
  EXPECT_TRUE(opensOnStart);
  EXPECT_TRUE(opensAfterNeighbour);
  EXPECT_TRUE(PuzzleJson(result.level).at("isRealistic").get<bool>());
  // Front, back and walls: every corner has a normal and a colour.
  EXPECT_GT(result.model.indices.size(), result.level.triangles.size() * 6);
  EXPECT_EQ(result.model.positions.size(), result.model.normals.size());
  EXPECT_EQ(result.model.colors.size(), result.model.positions.size());
}

}  // namespace
}  // namespace bake
