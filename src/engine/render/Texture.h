#pragma once
// Pixels that a material samples. The engine keeps the pixels; a device mirrors them on the GPU and
// uploads them again when the version changes.
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };

class Texture {
 public:
  // Pixels row by row from the bottom row up; empty means transparent black.
  Texture(glm::ivec2 size, TextureFormat format, std::vector<std::uint8_t> pixels = {});

  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }
  glm::ivec2 Size() const { return size_; }
  TextureFormat Format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& EditPixels() { return pixels_; }
  void MarkChanged() { ++version_; }
  // Nearest sampling for pixel-exact glyphs, linear otherwise.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }

  // A shared 1 x 1 opaque white texture.
  static std::shared_ptr<Texture> White();

 private:
  std::uint64_t id_;
  std::uint32_t version_ = 1;
  glm::ivec2 size_;
  TextureFormat format_;
  std::vector<std::uint8_t> pixels_;
  bool smooth_ = true;
};

}  // namespace engine
