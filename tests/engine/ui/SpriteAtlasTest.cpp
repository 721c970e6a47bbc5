/*
 * Checks the sprite atlas by reading back what it stored. Pictures with coordinates for pixels go
 * in, and the returned UVs are scaled by the page side to find the texels they occupy. One test
 * compares those texels pixel by pixel, gutter included; the other compares only rectangles, over
 * enough pictures to fill a page.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

class SpriteAtlasTest : public enginetest::EngineTest {
 protected:
  ~SpriteAtlasTest() override { EndRun(); }

  // A picture whose pixel (x, y) is (x, y, 7, 255), so that any pixel names its origin.
  static std::vector<std::uint8_t> Numbered(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The casts wrap past 255, so a pixel names its origin uniquely only in pictures up to 256
        // on a side; the one compared pixel by pixel is 20 x 12.
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
      }
    }
    return pixels;
  }
  static std::array<std::uint8_t, 4> PixelAt(const Texture& texture, glm::ivec2 p) {
    // Rows follow one another at four bytes a pixel: in a texture W wide, (2, 1) starts at byte (W
    // + 2) * 4. Nothing checks p, so it must lie inside the texture.
    const auto at =
        (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(texture.Size().x) + static_cast<std::size_t>(p.x)) *
        4;
    const auto& pixels = texture.Pixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }
};

TEST_F(SpriteAtlasTest, PicturesLandWhereTheirSpritesPointWithTheirEdgesRepeatedAround) {
  SpriteAtlas& atlas = SpriteAtlas::Current();
  const glm::ivec2 size{20, 12};
  auto sprite = atlas.Add(size, Numbered(size), {3, 3, 3, 3});
  ASSERT_EQ(sprite->texture, atlas.WhitePage());
  EXPECT_EQ(sprite->size, glm::vec2(size));
  EXPECT_EQ(sprite->border, glm::vec4(3));
  // Conversion to integers truncates, so half a texel is added first: 4.9999 must read as 5, not
  // 4.
  const glm::ivec2 origin(sprite->uv.min * glm::vec2(SpriteAtlas::PageSide) + 0.5F);
  EXPECT_EQ(glm::ivec2(sprite->uv.size * glm::vec2(SpriteAtlas::PageSide) + 0.5F), size);
  // Inside, the picture itself; in the gutter, the nearest edge pixel.
  const int g = SpriteAtlas::Gutter;
  for (int y = -g; y < size.y + g; ++y) {
    for (int x = -g; x < size.x + g; ++x) {
      // Clamping yields the gutter's colours: x = -1 expects column 0 and x = 20 expects column
      // 19.
      const auto expected =
          std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(std::clamp(x, 0, size.x - 1)),
                                      static_cast<std::uint8_t>(std::clamp(y, 0, size.y - 1)), 7, 255};
      ASSERT_EQ(PixelAt(*sprite->texture, origin + glm::ivec2(x, y)), expected) << x << ", " << y;
    }
  }
  // The white patch is white around the point that untextured draws sample.
  const glm::ivec2 white(atlas.WhiteUv() * glm::vec2(SpriteAtlas::PageSide));
  for (glm::ivec2 d : {glm::ivec2(-1, -1), glm::ivec2(0, 0), glm::ivec2(1, 1)}) {
    EXPECT_EQ(PixelAt(*atlas.WhitePage(), white + d), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  }
}

TEST_F(SpriteAtlasTest, FullPagesOpenAnotherAndNoTwoPicturesShareAPixel) {
  SpriteAtlas& atlas = SpriteAtlas::Current();
  struct Placed {
    std::shared_ptr<Texture> page;
    Rect texels;  // gutter included
  };
  std::vector<Placed> placed;
  // Mixed heights, so that shelves are left part empty: about two pages' worth.
  for (int i = 0; i < 90; ++i) {
    // Widths run from 150 to 230 and heights from 100 to 200; i = 7 gives 190 x 150.
    const glm::ivec2 size{150 + (i % 5) * 20, 100 + (i % 3) * 50};
    auto sprite = atlas.Add(size, Numbered(size));
    const glm::vec2 side(SpriteAtlas::PageSide);
    const auto g = static_cast<float>(SpriteAtlas::Gutter);
    // The UVs cover the picture alone, so the rectangle grows by the gutter on all four sides;
    // overlapping gutters then count as a collision too.
    placed.push_back({sprite->texture, Rect{sprite->uv.min * side - g, sprite->uv.size * side + 2 * g}});
    EXPECT_GE(placed.back().texels.min.x, -0.5F);
    EXPECT_GE(placed.back().texels.min.y, -0.5F);
    EXPECT_LE(placed.back().texels.Max().x, side.x + 0.5F);
    EXPECT_LE(placed.back().texels.Max().y, side.y + 0.5F);
  }
  EXPECT_GE(atlas.PageCount(), 2U);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      if (placed[a].page != placed[b].page) continue;
      const Rect& p = placed[a].texels;
      const Rect& q = placed[b].texels;
      // Two rectangles are apart if one ends before the other starts on either axis. The half
      // texel absorbs float rounding, yet an overlap of one whole texel still fails.
      const bool apart = p.Max().x <= q.min.x + 0.5F || q.Max().x <= p.min.x + 0.5F || p.Max().y <= q.min.y + 0.5F ||
                         q.Max().y <= p.min.y + 0.5F;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }
  // A large picture keeps a texture of its own, and bad pixels are refused.
  const glm::ivec2 large{SpriteAtlas::MaxPacked + 1, 8};
  auto own = atlas.Add(large, Numbered(large));
  EXPECT_EQ(own->texture->Size(), large);
  EXPECT_EQ(own->uv.size, glm::vec2(1));
  // A 4 x 4 picture needs 64 bytes, so 10 must throw.
  EXPECT_THROW(atlas.Add({4, 4}, std::vector<std::uint8_t>(10)), std::exception);
}

}  // namespace
