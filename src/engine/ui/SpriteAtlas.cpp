/*
 * Packs small pictures in rows, called shelves, on square pages and hands out sprites that point
 * at their part of a page. Add checks the pixels, gives large pictures a texture of their own, and
 * copies the others with their gutter to the spot that Place reserves. EnsureWhite runs before the
 * first packed picture and goes through Add itself, which puts the white patch on the first page.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/Errors.h"
#include "engine/scene/RunStatic.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::ui {

SpriteAtlas& SpriteAtlas::Current() { return RunStatic<SpriteAtlas>::Get(); }

std::pair<SpriteAtlas::Page*, glm::ivec2> SpriteAtlas::Place(glm::ivec2 size) {
  for (Page& page : pages_) {
    // The shelf is full here, so the next one starts past its tallest block. Blocks of 260 pixels
    // go three to a shelf: a fourth would end at 1040, beyond 1024.
    if (page.cursor.x + size.x > PageSide) {
      page.cursor = {0, page.cursor.y + page.shelfHeight};
      page.shelfHeight = 0;
    }
    if (page.cursor.y + size.y <= PageSide && page.cursor.x + size.x <= PageSide) {
      glm::ivec2 at = page.cursor;
      page.cursor.x += size.x;
      page.shelfHeight = std::max(page.shelfHeight, size.y);
      return {&page, at};
    }
  }
  auto texture = std::make_shared<Texture>(glm::ivec2(PageSide), TextureFormat::Rgba8);
  // The cursor starts beside this block, which takes the corner. A block is at most 256 + 4 pixels
  // on a side, so a new page has room for it.
  pages_.push_back({std::move(texture), {size.x, 0}, size.y});
  return {&pages_.back(), glm::ivec2(0)};
}

std::shared_ptr<Sprite> SpriteAtlas::Add(glm::ivec2 size, std::span<const std::uint8_t> rgba, glm::vec4 border) {
  const auto expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  if (size.x <= 0 || size.y <= 0 || rgba.size() != expected) {
    throw InvalidOperationError("Sprite pixels do not match its size");
  }
  if (size.x > MaxPacked || size.y > MaxPacked) {
    auto texture =
        std::make_shared<Texture>(size, TextureFormat::Rgba8, std::vector<std::uint8_t>(rgba.begin(), rgba.end()));
    return Sprite::Whole(std::move(texture), border);
  }
  EnsureWhite();
  // The page pointer leads into pages_, so it holds only until a later Place adds a page.
  auto [page, at] = Place(size + 2 * Gutter);
  // Every pixel of the block copies the nearest pixel of the picture: the gutter repeats its edges.
  auto& pixels = page->texture->EditPixels();
  for (int y = 0; y < size.y + 2 * Gutter; ++y) {
    const int sy = std::clamp(y - Gutter, 0, size.y - 1);
    for (int x = 0; x < size.x + 2 * Gutter; ++x) {
      const int sx = std::clamp(x - Gutter, 0, size.x - 1);
      const auto from =
          (static_cast<std::size_t>(sy) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(sx)) * 4;
      const auto to = (static_cast<std::size_t>(at.y + y) * PageSide + static_cast<std::size_t>(at.x + x)) * 4;
      std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  page->texture->MarkChanged();
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = page->texture;
  const glm::vec2 side(PageSide);
  sprite->uv = Rect{glm::vec2(at + Gutter) / side, glm::vec2(size) / side};
  sprite->size = glm::vec2(size);
  sprite->border = border;
  return sprite;
}

void SpriteAtlas::EnsureWhite() {
  if (hasWhite_) return;
  // Set before Add, which calls EnsureWhite again and would otherwise recurse without end.
  hasWhite_ = true;
  // Placed first, so it lands on the first page; its gutter makes it a patch of 5 x 5 white pixels.
  constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
  const auto white = Add({1, 1}, kWhite);
  whiteUv_ = white->uv.Center();
}

const std::shared_ptr<Texture>& SpriteAtlas::WhitePage() {
  EnsureWhite();
  return pages_.front().texture;
}

glm::vec2 SpriteAtlas::WhiteUv() {
  EnsureWhite();
  return whiteUv_;
}

}  // namespace engine::ui
