#pragma once
// PNG files to and from pixels.
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

namespace engine {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const Image& image, const std::filesystem::path& file);
// An RGBA texture, bottom row first; throws std::runtime_error naming the file when it cannot be read.
std::shared_ptr<Texture> ReadPngTexture(const std::filesystem::path& file);

}  // namespace engine
