/*
 * Writes images to PNG files and reads PNG files into textures through stb. The implementation
 * macros put stb's function bodies into this source file, so no other one in the program may
 * define them too.
 */
#include "engine/render/Png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {

void WritePng(const Image& image, const std::filesystem::path& file) {
  // The size is tested first, so stb is not called for an empty image. Rows are packed, width
  // times 4 bytes each.
  if (image.size.x <= 0 || image.size.y <= 0 ||
      stbi_write_png(file.c_str(), image.size.x, image.size.y, 4, image.rgba.data(), image.size.x * 4) == 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::shared_ptr<Texture> ReadPngTexture(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_set_flip_vertically_on_load(1);
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // is not used.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) throw std::runtime_error("cannot read " + file.string() + ": " + stbi_failure_reason());
  std::vector<std::uint8_t> data(pixels,
                                 pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture>(glm::ivec2(width, height), TextureFormat::Rgba8, std::move(data));
}

}  // namespace engine
