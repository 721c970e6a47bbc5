/*
 * Gives each texture its own id and refuses a pixel buffer that does not fit its size and format.
 */
#include "engine/render/Texture.h"

#include "engine/Errors.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
// Atomic, so textures created on several threads still get different ids; the first is 1.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(glm::ivec2 size, TextureFormat format, std::vector<std::uint8_t> pixels)
    : id_(NextTextureId()), size_(size), format_(format), pixels_(std::move(pixels)) {
  if (size.x <= 0 || size.y <= 0) throw InvalidOperationError("Texture size must be positive");
  // Each factor is widened before multiplying, to keep the product out of int range limits. A 4 x
  // 2 texture takes 32 bytes as Rgba8 and 8 as Alpha8.
  const auto bytes =
      static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * static_cast<std::size_t>(BytesPerPixel());
  if (pixels_.empty()) pixels_.assign(bytes, 0);
  if (pixels_.size() != bytes) throw InvalidOperationError("Texture pixels do not match its size");
}

std::shared_ptr<Texture> Texture::White() {
  static const auto white =
      std::make_shared<Texture>(glm::ivec2(1, 1), TextureFormat::Rgba8, std::vector<std::uint8_t>{255, 255, 255, 255});
  return white;
}

}  // namespace engine
