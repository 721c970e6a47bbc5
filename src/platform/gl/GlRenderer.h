#pragma once
// Draws a draw list with OpenGL ES 3.0 into the framebuffer that is bound. Batches are flattened into
// world space on the CPU and consecutive batches that share shader, texture, parameters, state and clip
// are drawn with one call. Textures are mirrored on the GPU by id and version.
#include "engine/device/Display.h"
#include "engine/render/DrawList.h"
#include "platform/gl/ShaderLibrary.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class GlRenderer {
 public:
  // Needs a current GL ES 3.0 context, for as long as it lives.
  explicit GlRenderer(std::filesystem::path shaderRoot);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the list into `screen`, a rectangle of the bound framebuffer of size `target`; the rest of
  // the framebuffer is cleared. Answers the number of draw calls.
  std::uint32_t Draw(const engine::DrawList& list, glm::ivec2 target, engine::PixelRect screen);

 private:
  struct GpuTexture {
    GLuint id = 0;
    std::uint32_t version = 0;
    glm::ivec2 size{0};
    engine::TextureFormat format = engine::TextureFormat::Rgba8;
    std::weak_ptr<engine::Texture> source;
  };

  void DrawPass(const engine::CameraPass& pass, engine::PixelRect screen, std::uint32_t& calls);
  void Append(const engine::Batch& batch, std::uint32_t attributes);
  void Flush(const engine::CameraPass& pass, const engine::Batch& first, const ShaderProgram& program,
             engine::PixelRect screen);
  GLuint TextureFor(const std::shared_ptr<engine::Texture>& texture);
  void ApplyState(const engine::RenderState& state);

  ShaderLibrary shaders_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  // One run's vertices, interleaved, holding only the attributes that its program reads: a frame's
  // vertex data stays alive in the driver until the frame is drawn, and most programs read a third of
  // what a vertex could carry.
  std::vector<float> vertices_;
  std::uint32_t vertexCount_ = 0;
  std::vector<std::uint32_t> indices_;
  std::map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace platform
